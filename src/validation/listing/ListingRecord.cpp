/*
 * Turns a listing row and its file's name into a binary record that starts with its own length,
 * and reads such records back from bytes that arrive in pieces of any size. AppendListingRecord
 * writes a placeholder length, then the fixed-width fields, then four texts each after its length,
 * and patches the length last. ListingRecordReader::Feed cuts the incoming bytes at those lengths
 * and keeps at most one unfinished record in pending_. TakeRecord decodes a whole record with
 * Fields in the same order and hands the row to the callback. Finish must follow the last piece to
 * catch a record cut short.
 */
#include "validation/listing/ListingRecord.h"

#include <algorithm>
#include <cstdint>

#include "base/Errors.h"

namespace validador {
namespace {

// A record: its length (4 bytes), then the numbers and the texts, each text after its
// length. Numbers are 8 bytes, least significant first.
constexpr std::size_t kLengthBytes = 4;

// Writes the low `bytes` bytes of value, least significant first; higher bytes are dropped, so
// with 4 bytes a length of 0x100000005 would be stored as 5.
void AppendNumber(std::string& out, std::uint64_t value, std::size_t bytes) {
  for (std::size_t i = 0; i < bytes; ++i) out += static_cast<char>((value >> (8 * i)) & 0xFF);
}

void AppendText(std::string& out, std::string_view text) {
  AppendNumber(out, text.size(), kLengthBytes);
  out += text;
}

[[noreturn]] void Broken() {
  throw Exception("Registro da lista de erros incompleto no arquivo de trabalho");
}

// Reads a record's fields in the order they were written.
class Fields {
 public:
  explicit Fields(std::string_view bytes) : bytes_(bytes) {}

  // Consumes `bytes` bytes as a little-endian number and throws through Broken when fewer remain,
  // so a short record is never read past its end.
  std::uint64_t Number(std::size_t bytes) {
    if (bytes_.size() < bytes) Broken();
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < bytes; ++i)
      value |= std::uint64_t{static_cast<unsigned char>(bytes_[i])} << (8 * i);
    bytes_.remove_prefix(bytes);
    return value;
  }
  // The view points into the bytes given to the constructor and is valid only as long as they are.
  std::string_view Text() {
    const std::uint64_t length = Number(kLengthBytes);
    if (bytes_.size() < length) Broken();
    const std::string_view text = bytes_.substr(0, length);
    bytes_.remove_prefix(length);
    return text;
  }

 private:
  std::string_view bytes_;
};

// Bits of the flags byte; an absent expected or found number is still written as 8 zero bytes, so
// only these bits tell absent from zero.
enum Flag : std::uint8_t { kValueCut = 1, kHasExpected = 2, kHasFound = 4 };

}  // namespace

void AppendListingRecord(std::string& out, std::string_view arquivo, const ListingRow& row) {
  const std::size_t start = out.size();
  AppendNumber(out, 0, kLengthBytes);  // filled in below
  AppendNumber(out, static_cast<std::uint64_t>(row.linha), 8);
  AppendNumber(out, static_cast<std::uint8_t>(row.regra), 1);
  AppendNumber(out, static_cast<std::uint32_t>(row.coluna), 4);
  const std::uint8_t flags = (row.valorCortado ? kValueCut : 0) | (row.esperado ? kHasExpected : 0) |
                             (row.encontrado ? kHasFound : 0);
  AppendNumber(out, flags, 1);
  AppendNumber(out, static_cast<std::uint64_t>(row.esperado.value_or(0)), 8);
  AppendNumber(out, static_cast<std::uint64_t>(row.encontrado.value_or(0)), 8);
  AppendText(out, arquivo);
  AppendText(out, row.campo);
  AppendText(out, row.mensagem);
  AppendText(out, row.valor);
  std::string length;
  // The length counts everything after its own 4 bytes and is measured from start, so records can
  // be appended after others already in out.
  AppendNumber(length, out.size() - start - kLengthBytes, kLengthBytes);
  out.replace(start, kLengthBytes, length);
}

void ListingRecordReader::Feed(std::string_view bytes) {
  // Whole records straight from the piece; only a record cut by the piece's end waits.
  while (!bytes.empty()) {
    // A record already begun, or a piece too short to hold even a length, goes through pending_.
    // First its 4 length bytes are filled, then exactly the rest of that record, and never any
    // bytes of the next one.
    if (!pending_.empty() || bytes.size() < kLengthBytes) {
      // For example, with 3 bytes pending, wanted is 1; once 4 are pending and they say 40, wanted
      // is 44 minus what is pending.
      const std::size_t wanted = pending_.size() < kLengthBytes
                                     ? kLengthBytes - pending_.size()
                                     : kLengthBytes + Fields(pending_).Number(kLengthBytes) - pending_.size();
      const std::size_t taken = std::min(wanted, bytes.size());
      pending_.append(bytes.substr(0, taken));
      bytes.remove_prefix(taken);
      if (pending_.size() >= kLengthBytes &&
          pending_.size() == kLengthBytes + Fields(pending_).Number(kLengthBytes)) {
        TakeRecord(pending_);
        pending_.clear();
      }
      continue;
    }
    // The whole record lies in this piece and is decoded without copying; one that runs past the
    // piece's end is copied into pending_ and completed by the next Feed.
    const std::size_t size = kLengthBytes + Fields(bytes).Number(kLengthBytes);
    if (bytes.size() < size) {
      pending_.assign(bytes);
      return;
    }
    TakeRecord(bytes.substr(0, size));
    bytes.remove_prefix(size);
  }
}

void ListingRecordReader::Finish() const {
  if (!pending_.empty()) Broken();
}

// The field order here must match AppendListingRecord; arquivo stays a view into record, valid
// only during the take_ call.
void ListingRecordReader::TakeRecord(std::string_view record) {
  Fields fields(record.substr(kLengthBytes));
  ListingRow row;
  row.linha = static_cast<std::int64_t>(fields.Number(8));
  row.regra = static_cast<Regra>(fields.Number(1));
  row.coluna = static_cast<int>(static_cast<std::uint32_t>(fields.Number(4)));
  const auto flags = static_cast<std::uint8_t>(fields.Number(1));
  const auto expected = static_cast<std::int64_t>(fields.Number(8));
  const auto found = static_cast<std::int64_t>(fields.Number(8));
  row.valorCortado = (flags & kValueCut) != 0;
  if ((flags & kHasExpected) != 0) row.esperado = expected;
  if ((flags & kHasFound) != 0) row.encontrado = found;
  const std::string_view arquivo = fields.Text();
  row.campo = std::string(fields.Text());
  row.mensagem = std::string(fields.Text());
  row.valor = std::string(fields.Text());
  take_(arquivo, row);
}

}  // namespace validador
