#pragma once
// The quick check of one line against its layout, on the byte classes of the bytes that
// hold it: it passes a line only when the exact rules would find nothing wrong with it
// (right bank number and type letter, the layout's count of fields, every field within
// its rules). A line it does not pass may still be right: the exact rules decide it, and
// they alone give messages.

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "layout/UGlobal.h"
#include "validation/rules/ValidaCampos.h"
#include "validation/scan/ByteClassMasks.h"

namespace validador {

class QuickLineCheck {
 public:
  // What a field's value must look like to pass for certain.
  enum class Shape : std::uint8_t {
    Text,         // empty, or no byte from 0 to 32 at either end
    Digits,       // digits only
    Numeric,      // digits, commas, hyphens and slashes; a comma where the field needs one
    Date,         // empty, or 7 or 8 digits of a valid date
    Nature,       // "C" or "D"
    AccountType,  // one digit from 1 to 4
    HolderType,   // text whose first byte is a digit or one of L, O, P, R, T
    Never,        // left to the exact rules
  };
  // `bank` is compared only when `checksBank`.
  QuickLineCheck(char letter, bool checksBank, std::string bank, const TLayoutCampos& layout);

  // The line of bytes[start..end) (its CR at `end`), where masks[k] classifies bytes
  // 64k to 64k+63 and masks[end / 64 + 1] exists.
  bool Passes(const char* bytes, const ByteClassMasks* masks, std::size_t start, std::size_t end) const;

 private:
  struct Field {
    std::uint32_t limit = 0;
    Shape shape = Shape::Never;
    bool needsComma = false;  // a numeric field that passes only with a comma...
    bool mayBeEmpty = false;  // ...or, when empty, only when allowed
  };

  // A line that opens with its letter and the bank number, each in a field of its own
  // ("E<TAB>987<TAB>"), is compared whole in one word.
  static constexpr std::size_t kOpeningLength = 2 + kBankNumberLength + 1;
  static constexpr std::size_t kOpeningFields = 2;

  char letter_;
  bool checksBank_;
  std::string bank_;
  std::vector<Field> fields_;
  bool hasOpening_ = false;  // when the layout's first two fields take the opening
  std::uint64_t opening_ = 0;

  static Field FieldOf(const TLayoutCampos::FieldPlan& plan);
  void PrepareOpening();
  bool OpensRight(const char* line) const;
  bool BankRight(std::string_view line) const;
  // The fields of bytes[start..end) from the layout's `firstField` on.
  bool FieldsPass(const char* bytes, const ByteClassMasks* masks, std::size_t start, std::size_t end,
                  std::size_t firstField) const;
  bool FieldPasses(const Field& field, const char* bytes, const ByteClassMasks* masks, std::size_t start,
                   std::size_t end) const;
};

}  // namespace validador
