#include "validation/scan/QuickLineCheck.h"

#include <array>
#include <bit>
#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>
#include <string_view>
#include <utility>

#include "validation/rules/ErroDeData.h"

namespace validador {
namespace {

// Fields judged on their classes must fit one 64-bit window of them.
constexpr std::uint32_t kLongestClassified = 64;

constexpr std::uint64_t LowBits(std::size_t count) {
  return count >= 64 ? ~std::uint64_t{0} : (std::uint64_t{1} << count) - 1;
}

// The 64 bits of one class from byte `at` on (bit 0 for byte `at`).
template <std::uint64_t ByteClassMasks::*Class>
std::uint64_t BitsFrom(const ByteClassMasks* masks, std::size_t at) {
  const ByteClassMasks* chunk = masks + at / kClassChunk;
  const unsigned offset = at % kClassChunk;
  // The next chunk's bits shifted in; two shifts, so that an offset of 0 brings none.
  return (chunk[0].*Class >> offset) | ((chunk[1].*Class << 1) << (63 - offset));
}

template <std::uint64_t ByteClassMasks::*Class>
bool AllOf(const ByteClassMasks* masks, std::size_t at, std::size_t length) {
  return (~BitsFrom<Class>(masks, at) & LowBits(length)) == 0;
}

template <std::uint64_t ByteClassMasks::*Class>
bool AnyOf(const ByteClassMasks* masks, std::size_t at, std::size_t length) {
  return (BitsFrom<Class>(masks, at) & LowBits(length)) != 0;
}

bool IsDigitByte(char byte) { return static_cast<unsigned char>(byte - '0') <= 9; }

// The first byte of a holder type the rule takes.
bool IsHolderTypeByte(char byte) {
  return IsDigitByte(byte) || byte == 'L' || byte == 'O' || byte == 'P' || byte == 'R' || byte == 'T';
}

// A byte trimming keeps (above 32).
bool IsKeptByte(char byte) { return static_cast<unsigned char>(byte) > 32; }

// Text that trimming leaves whole: empty, or kept bytes at both ends.
bool TextUntrimmed(const char* bytes, std::size_t start, std::size_t end) {
  return start == end || (IsKeptByte(bytes[start]) && IsKeptByte(bytes[end - 1]));
}

int DigitValue(char digit) { return digit - '0'; }

// The months of 31 days, bit m for month m.
constexpr unsigned kLongMonths =
    (1u << 1) | (1u << 3) | (1u << 5) | (1u << 7) | (1u << 8) | (1u << 10) | (1u << 12);

// A date of 7 or 8 digits ("dmmyyyy", "ddmmyyyy"). Most are right by their day and month
// alone: a day up to 28 fits every month, up to 30 every month but February, 31 the long
// months. The others (29 February, months outside 1 to 12) go to the calendar check.
bool DigitsDateRight(const char* digits, std::size_t length) {
  const std::size_t dayLength = length - 6;
  const int day = dayLength == 2 ? DigitValue(digits[0]) * 10 + DigitValue(digits[1]) : DigitValue(digits[0]);
  const int month = DigitValue(digits[dayLength]) * 10 + DigitValue(digits[dayLength + 1]);
  const bool realMonth = month >= 1 && month <= 12;
  if (realMonth &&
      (day <= 28 || (month != 2 && day <= 30) || (day == 31 && ((kLongMonths >> month) & 1u) != 0)))
    return true;
  return ErroDeData(std::string_view(digits, length), true) == nullptr;
}

}  // namespace

QuickLineCheck::QuickLineCheck(char letter, bool checksBank, std::string bank, const TLayoutCampos& layout)
    : letter_(letter), checksBank_(checksBank), bank_(std::move(bank)) {
  for (const TLayoutCampos::FieldPlan& plan : layout.plan) fields_.push_back(FieldOf(plan));
  PrepareOpening();
}

namespace {

using Shape = QuickLineCheck::Shape;

Shape TypeShapeOf(TLayoutCampos::TypeRule rule) {
  using TypeRule = TLayoutCampos::TypeRule;
  switch (rule) {
    case TypeRule::kText: return Shape::Text;
    case TypeRule::kDigitsOnly: return Shape::Digits;
    case TypeRule::kNumeric: return Shape::Numeric;
    case TypeRule::kDate: return Shape::Date;
    case TypeRule::kNone: return Shape::Never;
  }
  return Shape::Never;
}

// The shape of a field with a rule tied to its name: the name rule's own, where every value
// it takes also passes the type's rule; otherwise none.
Shape NameShapeOf(const TLayoutCampos::FieldPlan& plan, Shape typeShape) {
  const bool plainNumber = typeShape == Shape::Numeric && !plan.money;
  if (plan.naturezaLancamento) return typeShape == Shape::Text ? Shape::Nature : Shape::Never;
  if (plan.tipoConta) {
    const bool digitPasses = typeShape == Shape::Text || typeShape == Shape::Digits || plainNumber;
    return digitPasses ? Shape::AccountType : Shape::Never;
  }
  return typeShape == Shape::Text ? Shape::HolderType : Shape::Never;
}

}  // namespace

QuickLineCheck::Field QuickLineCheck::FieldOf(const TLayoutCampos::FieldPlan& plan) {
  Field field;
  field.limit = plan.limit;
  field.needsComma = plan.money;
  field.mayBeEmpty = plan.emptyNumericAllowed;
  field.shape = TypeShapeOf(plan.typeRule);
  const int nameRules = static_cast<int>(plan.naturezaLancamento) + static_cast<int>(plan.tipoConta) +
                        static_cast<int>(plan.tipoTitular);
  if (nameRules > 1) field.shape = Shape::Never;
  if (nameRules == 1) field.shape = NameShapeOf(plan, field.shape);
  const bool classified =
      field.shape == Shape::Digits || field.shape == Shape::Numeric || field.shape == Shape::Date;
  if (classified && field.limit > kLongestClassified) field.shape = Shape::Never;
  return field;
}

// Characters 3 to 5 of the line against the bank number; a typed number of three
// characters (every one the check accepts) compared byte by byte.
bool QuickLineCheck::BankRight(std::string_view line) const {
  if (line.size() <= 2) return false;
  if (bank_.size() != kBankNumberLength) return line.substr(2, kBankNumberLength) == bank_;
  return line.size() >= 2 + kBankNumberLength && line[2] == bank_[0] && line[3] == bank_[1] &&
         line[4] == bank_[2];
}

bool QuickLineCheck::FieldPasses(const Field& field, const char* bytes, const ByteClassMasks* masks,
                                 std::size_t start, std::size_t end) const {
  const std::size_t length = end - start;
  if (length > field.limit) return false;
  // Most fields are text: asked before the other shapes.
  if (field.shape == Shape::Text) [[likely]]
    return TextUntrimmed(bytes, start, end);
  switch (field.shape) {
    case Shape::Text: return TextUntrimmed(bytes, start, end);
    case Shape::Digits: return AllOf<&ByteClassMasks::digits>(masks, start, length);
    case Shape::Numeric:
      if (!AllOf<&ByteClassMasks::numeric>(masks, start, length)) return false;
      return (length != 0 && !field.needsComma) || field.mayBeEmpty ||
             AnyOf<&ByteClassMasks::commas>(masks, start, length);
    case Shape::Date:
      if (length == 0) return true;
      if (length != 7 && length != 8) return false;
      return AllOf<&ByteClassMasks::digits>(masks, start, length) && DigitsDateRight(bytes + start, length);
    case Shape::Nature: return length == 1 && (bytes[start] == 'C' || bytes[start] == 'D');
    case Shape::AccountType: return length == 1 && bytes[start] >= '1' && bytes[start] <= '4';
    case Shape::HolderType:
      return length != 0 && IsHolderTypeByte(bytes[start]) && IsKeptByte(bytes[end - 1]);
    case Shape::Never: return false;
  }
  return false;
}

// The opening's two fields are judged here once, as those of a line would be; a line that
// opens with it then has them right.
void QuickLineCheck::PrepareOpening() {
  if (!checksBank_ || bank_.size() != kBankNumberLength || fields_.size() <= kOpeningFields) return;
  const std::string opening = std::string(1, letter_) + '\t' + bank_ + '\t';
  std::array<char, kClassChunk> padded{};
  std::memcpy(padded.data(), opening.data(), opening.size());
  std::array<ByteClassMasks, 2> masks{};
  ClassifyChunksPortable(padded.data(), 1, masks.data());
  if (!FieldPasses(fields_[0], padded.data(), masks.data(), 0, 1) ||
      !FieldPasses(fields_[1], padded.data(), masks.data(), 2, 2 + kBankNumberLength)) {
    return;
  }
  std::memcpy(&opening_, opening.data(), kOpeningLength);
  hasOpening_ = true;
}

// Read as four bytes and two, straight into registers: a word put together in memory
// from a copy of six bytes would wait for the stores.
bool QuickLineCheck::OpensRight(const char* line) const {
  static_assert(kOpeningLength == sizeof(std::uint32_t) + sizeof(std::uint16_t));
  std::uint32_t head = 0;
  std::uint16_t tail = 0;
  std::memcpy(&head, line, sizeof head);
  std::memcpy(&tail, line + sizeof head, sizeof tail);
  return (head | (std::uint64_t{tail} << 32)) == opening_;
}

bool QuickLineCheck::Passes(const char* bytes, const ByteClassMasks* masks, std::size_t start,
                            std::size_t end) const {
  if (hasOpening_ && end - start >= kOpeningLength && OpensRight(bytes + start))
    return FieldsPass(bytes, masks, start + kOpeningLength, end, kOpeningFields);
  if (start == end || bytes[start] != letter_) return false;
  if (checksBank_ && !BankRight(std::string_view(bytes + start, end - start))) return false;
  return FieldsPass(bytes, masks, start, end, 0);
}

bool QuickLineCheck::FieldsPass(const char* bytes, const ByteClassMasks* masks, std::size_t start,
                                std::size_t end, std::size_t firstField) const {
  const Field* field = fields_.data() + firstField;
  const Field* const lastField = fields_.data() + fields_.size() - 1;
  std::size_t fieldStart = start;
  for (std::size_t chunk = start / kClassChunk; chunk <= end / kClassChunk; ++chunk) {
    std::uint64_t tabs = masks[chunk].tabs;
    if (chunk == start / kClassChunk) tabs &= ~LowBits(start % kClassChunk);
    if (chunk == end / kClassChunk) tabs &= LowBits(end % kClassChunk);
    for (; tabs != 0; tabs &= tabs - 1) {
      const std::size_t tab = chunk * kClassChunk + static_cast<unsigned>(std::countr_zero(tabs));
      if (field == lastField || !FieldPasses(*field, bytes, masks, fieldStart, tab)) return false;
      ++field;
      fieldStart = tab + 1;
    }
  }
  return field == lastField && FieldPasses(*field, bytes, masks, fieldStart, end);
}

}  // namespace validador
