// The listing's rows as records in a work file and back: every field comes back as it
// went, whatever pieces the file is read in.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "base/Errors.h"
#include "validation/listing/ListingRecord.h"

namespace validador {
namespace {

// The file name is copied into a string so that it stays valid after the reader's callback
// returns.
struct Read {
  std::string arquivo;
  ListingRow row;
};

// The rows cover a line number past 32 bits (2^40), a value with a NUL, the separator, a quote and
// CR LF followed by 300 more bytes, bytes above 0x7F in a message and in a 300-byte file name,
// zero and negative counts, an empty file name, and a row left at its defaults.
std::vector<std::pair<std::string, ListingRow>> Rows() {
  ListingRow field;
  field.linha = std::int64_t{1} << 40;
  field.regra = Regra::Campo;
  field.coluna = 32;
  field.campo = "descricao";
  field.mensagem =
      "Espa\xE7os no in\xED"
      "cio";
  // The length 7 keeps the NUL and the bytes after it, which a plain literal would stop at.
  GuardaValor(field, std::string("a\0b;\"\r\n", 7) + std::string(300, 'x'));
  ListingRow count;
  count.mensagem = "O n\xBA de linhas difere";
  count.esperado = 0;
  count.encontrado = -1;
  ListingRow fields;
  fields.linha = 7;
  fields.regra = Regra::Campos;
  fields.esperado = 13;
  fields.encontrado = 100000;
  ListingRow empty;
  return {
      {"E_EXTRATO_BANCARIO.txt", field}, {"", count}, {std::string(300, '\xE7'), fields}, {"Y.txt", empty}};
}

void ExpectSame(const ListingRow& read, const ListingRow& written) {
  EXPECT_EQ(read.linha, written.linha);
  EXPECT_EQ(read.regra, written.regra);
  EXPECT_EQ(read.coluna, written.coluna);
  EXPECT_EQ(read.campo, written.campo);
  EXPECT_EQ(read.mensagem, written.mensagem);
  EXPECT_EQ(read.valor, written.valor);
  EXPECT_EQ(read.valorCortado, written.valorCortado);
  EXPECT_EQ(read.esperado, written.esperado);
  EXPECT_EQ(read.encontrado, written.encontrado);
}

// Pieces of 1 byte, of a record's length and of the whole, and sizes that cut records
// anywhere.
class ListingRecords : public ::testing::TestWithParam<std::size_t> {};

TEST_P(ListingRecords, ComeBackWholeFromPiecesOfAnySize) {
  const auto rows = Rows();
  std::string bytes;
  for (const auto& [arquivo, row] : rows) AppendListingRecord(bytes, arquivo, row);
  std::vector<Read> read;
  ListingRecordReader reader([&read](std::string_view arquivo, const ListingRow& row) {
    read.push_back({std::string(arquivo), row});
  });
  // A parameter of 0 stands for a single piece holding the whole stream.
  const std::size_t piece = GetParam() == 0 ? bytes.size() : GetParam();
  for (std::size_t at = 0; at < bytes.size(); at += piece)
    reader.Feed(std::string_view(bytes).substr(at, piece));
  EXPECT_NO_THROW(reader.Finish());
  ASSERT_EQ(read.size(), rows.size());
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(read[i].arquivo, rows[i].first);
    ExpectSame(read[i].row, rows[i].second);
  }
}

INSTANTIATE_TEST_SUITE_P(Pieces, ListingRecords, ::testing::Values(0, 1, 2, 3, 4, 5, 7, 64, 333, 1000));

TEST(ListingRecordReader, ARecordLeftUnfinishedIsAnError) {
  std::string bytes;
  AppendListingRecord(bytes, "A.txt", ListingRow{});
  int taken = 0;
  ListingRecordReader reader([&taken](std::string_view, const ListingRow&) { ++taken; });
  // The record is one byte short. Feed hands on nothing, and Finish must throw rather than drop it
  // quietly.
  reader.Feed(std::string_view(bytes).substr(0, bytes.size() - 1));
  EXPECT_EQ(taken, 0);
  EXPECT_THROW(reader.Finish(), Exception);
}

}  // namespace
}  // namespace validador
