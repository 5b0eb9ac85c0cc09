/*
 * Builds test records from one mt19937_64 seeded at construction, so a given seed yields the same
 * records as long as the calls come in the same order. Values reads the catalogue's field names,
 * type codes and sizes for the type, puts the type letter first and a plausible value in each
 * other field, then damages some fields. Line joins the values with tabs, now and then adding or
 * dropping one tab. DateLike feeds date checks on their own, and Below is public so tests can draw
 * from the same engine.
 */
#pragma once
// Records of every type, mostly plausible, some damaged in the ways the rules tell apart:
// odd bytes, tabs, blanks, commas, full stops, letters, accented and high bytes, signs,
// empty and long values, eight blanks, awkward dates.

#include <algorithm>
#include <array>
#include <cstdio>
#include <random>
#include <string>
#include <string_view>
#include <vector>

#include "base/StrToInt.h"
#include "layout/UGlobal.h"

namespace validador::samples {

// Bytes that the rules treat differently, each one a few times more likely than
// an arbitrary byte.
inline constexpr std::string_view kTellingBytes =
    "0123456789 \t,.-/+$xXCDLOPRTacz@[`{\xE7\xC7\xE9\x80\xA0\xFF\x01\x1F\x7F:";

// Whole values at the edges of the rules, such as eight blanks, a lone comma, 29 February of 1900
// and of 2000, a day 32 or month 13. Damaged case 0 and one DateLike call in three return one of
// them as it stands.
inline const std::vector<std::string> kSpecialValues = {
    "",         " ",        "        ", "  ",       "C",         "D",        "c",        "1",
    "4",        "0",        "5",        "+1",       " 1",        "01",       "$1",       "x1",
    "29022000", "29021900", "29022008", "29022007", "31042007",  "30042007", "01132007", "1052007",
    "00002007", "99002007", "01002007", "32012000", " 1012007",  "+1012007", "-1012007", "$1012007",
    "0101$7D0", "01/01/07", "1 012007", "0101 007", "01012007 ", ",",        "100,50",   "1.000,00",
    "12-3/4,5", "\xE7",     "0 1",      "12a",      "\t",        "\xA0x\xA0"};

class RecordMaker {
 public:
  explicit RecordMaker(std::uint64_t seed) : random_(seed) {}

  // The values of one record of the type, mostly plausible, some damaged.
  std::vector<std::string> Values(RecordTypeIndex type) {
    const LayoutCatalogue& catalogue = LayoutCatalogue::Instance();
    const int count = catalogue.QtdeCampos(type);
    const std::vector<std::string> names = SplitLayoutList(catalogue.ListaCampos(type), count);
    const std::vector<std::string> codes = SplitLayoutList(catalogue.ListaTipos(type), count);
    const std::vector<std::string> sizes = SplitLayoutList(catalogue.ListaTamanhos(type), count);
    // Three records in four may be damaged, and in those each field has one chance in six. The
    // check also covers field 0, so the type letter itself can be damaged.
    const bool damaged = Below(4) != 0;
    std::vector<std::string> values;
    for (int i = 0; i < count; ++i) {
      // The size from the catalogue bounds the lengths drawn in Plausible and Damaged.
      const int limit = StrToInt(sizes[i]);
      std::string value =
          i == 0 ? std::string(1, catalogue.LetraTipo(type)) : Plausible(names[i], codes[i], limit);
      if (damaged && Below(6) == 0) value = Damaged(std::move(value), limit);
      values.push_back(std::move(value));
    }
    return values;
  }

  // The record's line; now and then with a tab too many or too few.
  std::string Line(const std::vector<std::string>& values) {
    std::string line;
    for (std::size_t i = 0; i < values.size(); ++i) line += (i == 0 ? "" : "\t") + values[i];
    // One line in 40 gets an extra tab at any position from 0 to the line's length, both ends
    // included.
    if (Below(40) == 0) line.insert(Below(static_cast<int>(line.size()) + 1), 1, '\t');
    if (Below(40) == 0) {
      // Drops the first tab at or after a random position; if no tab lies past that point, the
      // line stays as it is.
      const std::size_t tab = line.find('\t', Below(static_cast<int>(line.size()) + 1));
      if (tab != std::string::npos) line.erase(tab, 1);
    }
    return line;
  }

  // Bytes of a date-like value of 0 to 9 characters.
  std::string DateLike() {
    if (Below(3) == 0) return kSpecialValues[Below(static_cast<int>(kSpecialValues.size()))];
    // Date gives 7 or 8 characters; RandomBytes gives 0 to 9.
    std::string value = Below(2) == 0 ? Date() : RandomBytes(Below(10));
    if (!value.empty() && Below(3) == 0) value[Below(static_cast<int>(value.size()))] = TellingByte();
    return value;
  }

  // Result lies in 0 to n-1, so n must be above zero.
  int Below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

 private:
  std::string Digits(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += static_cast<char>('0' + Below(10));
    return text;
  }

  std::string Words(int limit) {
    static const std::array<const char*, 6> kWords = {"Deposito", "TED",   "Pagamento",
                                                      "Saque",    "Juros", "Transfer\xEAncia"};
    std::string text = kWords[Below(6)];
    while (Below(3) != 0) text += std::string(" ") + kWords[Below(6)];
    // Cuts to a random length from 1 to limit; with limit 0, Below(1) is 0 and max makes it 1
    // character.
    return text.substr(0, std::max(1, Below(limit + 1)));
  }

  std::string Date() {
    char text[12];
    // One day in eight, and one month in eight, is drawn from 0 to 99, so out-of-range values like
    // day 0 or month 45 come up.
    const int day = Below(8) == 0 ? Below(100) : 1 + Below(31);
    const int month = Below(8) == 0 ? Below(100) : 1 + Below(12);
    // One date in five prints the day without a leading zero, so day 1 of March 2007 becomes the 7
    // characters "1032007".
    std::snprintf(text, sizeof text, Below(5) == 0 ? "%d%02d%04d" : "%02d%02d%04d", day, month,
                  1890 + Below(140));
    return text;
  }

  // The name checks run in order, so a name matching two of them takes the first one's value.
  std::string Plausible(const std::string& name, const std::string& code, int limit) {
    if (name.find("natureza") != std::string::npos) return Below(2) == 0 ? "C" : "D";
    if (name.find("tipo_de_conta") != std::string::npos || name.find("tipo_conta") != std::string::npos) {
      return std::string(1, static_cast<char>('1' + Below(4)));
    }
    if (name.find("tipo_de_titular") != std::string::npos) return std::string(1, "LOPRT7"[Below(6)]);
    if (name.find("num") != std::string::npos || name.find("codigo_chave") != std::string::npos) {
      return Digits(1 + Below(limit));
    }
    // Half the numeric values carry a comma and two decimals, keeping the total within limit: with
    // limit 17 the integer part has at most 14 digits, plus "," and 2 digits makes 17.
    if (code == "N")
      return Below(2) == 0 ? Digits(1 + Below(std::max(1, limit - 3))) + "," + Digits(2)
                           : Digits(1 + Below(limit));
    if (code == "D") return Below(6) == 0 ? "" : Date();
    return Below(8) == 0 ? "" : Words(limit);
  }

  char TellingByte() {
    // One byte in five is any of the 256; the rest come from kTellingBytes.
    if (Below(5) == 0) return static_cast<char>(Below(256));
    return kTellingBytes[Below(static_cast<int>(kTellingBytes.size()))];
  }

  std::string RandomBytes(int length) {
    std::string text;
    for (int i = 0; i < length; ++i) text += TellingByte();
    return text;
  }

  std::string Damaged(std::string value, int limit) {
    switch (Below(7)) {
      case 0: return kSpecialValues[Below(static_cast<int>(kSpecialValues.size()))];
      case 1: return RandomBytes(Below(limit + 3));
      case 2: return RandomBytes(Below(130));
      // Fills the field to its size or one byte past it, with all '1' or all blanks.
      case 3: return std::string(limit + Below(2), Below(2) == 0 ? '1' : ' ');
      case 4: value.insert(Below(static_cast<int>(value.size()) + 1), 1, TellingByte()); return value;
      case 5:
        if (!value.empty()) value.erase(Below(static_cast<int>(value.size())), 1);
        return value;
      default:
        if (!value.empty()) value[Below(static_cast<int>(value.size()))] = TellingByte();
        return value;
    }
  }

  std::mt19937_64 random_;
};

}  // namespace validador::samples
