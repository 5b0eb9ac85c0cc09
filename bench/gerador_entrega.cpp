// Writes a large synthetic delivery for the benchmarks:
//   gerador_entrega PASTA TAMANHO_MB [BANCO] [CASO] [FALHAS_POR_CEM]
// Mostly statement (E) and origin/destination (O) lines; the other files are small. All
// valid, unless FALHAS_POR_CEM asks for that many statement and origin/destination lines in
// a hundred with a bad nature of entry. The same arguments always give the same bytes.

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <ios>
#include <string>
#include <vector>

namespace {

// A small deterministic generator (xorshift64*).
class Random {
 public:
  // The state must start nonzero, since xorshift maps a zero state to zero on every step; main
  // seeds it with 20240201.
  explicit Random(std::uint64_t seed) : state_(seed) {}
  std::uint64_t Next() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    // Only the returned value is multiplied, to mix its bits; the stored state stays the plain
    // xorshift value.
    return state_ * 0x2545F4914F6CDD1DULL;
  }
  // n must be positive; the result lies in [0, n), so Below(100) < k is true for about k draws in
  // a hundred.
  int Below(int n) { return static_cast<int>(Next() % static_cast<std::uint64_t>(n)); }
  // size must be nonzero; it is used to pick a random element of a non-empty table.
  std::size_t Index(std::size_t size) { return static_cast<std::size_t>(Next() % size); }

 private:
  std::uint64_t state_;
};

// Zero-pads on the left to exactly width characters and keeps only the low digits when n is
// longer: Digits(7, 3) gives "007", and Digits(12345, 3) gives "345".
std::string Digits(std::uint64_t n, int width) {
  std::string text(width, '0');
  for (int i = width - 1; i >= 0 && n > 0; --i, n /= 10) text[i] = static_cast<char>('0' + n % 10);
  return text;
}

// Windows-1252 texts with accented letters.
const std::vector<std::string> kHistories = {"Dep\xF3sito em dinheiro",        "Saque em caixa eletr\xF4nico",
                                             "Transfer\xEAncia recebida",      "Pagamento de boleto",
                                             "Tarifa de manuten\xE7\xE3o",     "Cr\351dito de sal\xE1rio",
                                             "Aplica\xE7\xE3o em poupan\347a", "D\351bito autom\xE1tico"};
const std::vector<std::string> kNames = {"Jos\xE9 Ant\xF4nio Gon\347alves", "Mariana Ribeiro Ara\xFAjo",
                                         "Cl\xE1udio Pe\347anha",           "Concei\xE7\xE3o Aparecida",
                                         "Rog\xE9rio Magalh\343es",         "M\xE1rcia de F\xE1tima Souza"};

// main sets this once from FALHAS_POR_CEM before any line is made, and Nature reads it; a value of
// 100 or more turns every nature into "X".
int faultsPerHundred = 0;

// "C" or "D", or now and then (when faults are asked for) an "X" that fails its record.
std::string Nature(Random& random) {
  // The extra draw happens only when faults are asked for, so any nonzero setting shifts the whole
  // random stream and changes every later line, not just the faulty ones.
  if (faultsPerHundred > 0 && random.Below(100) < faultsPerHundred) return "X";
  return random.Below(2) == 0 ? "C" : "D";
}

// Builds DDMMYYYY with days limited to 1–28 so every month is valid, and years 2015–2024, for
// example "09032021".
std::string Date(Random& random) {
  return Digits(1 + random.Below(28), 2) + Digits(1 + random.Below(12), 2) +
         std::to_string(2015 + random.Below(10));
}

// The integer part has no padding and runs from 0 to 99998, with two decimals after a comma, for
// example "517,04".
std::string Amount(Random& random) {
  return std::to_string(random.Below(99999)) + "," + Digits(random.Below(100), 2);
}

// n makes the document numbers unique per line; the account field takes n modulo 10^8 padded to 10
// digits, so accounts repeat after 10^8 lines.
std::string StatementLine(Random& random, const std::string& bank, std::uint64_t n) {
  return "E\t" + bank + "\t" + Digits(random.Below(9999), 4) + "\t" + Digits(n % 100000000, 10) + "\t1\t" +
         Digits(n, 10) + "\t" + kHistories[random.Index(kHistories.size())] + "\t" + Date(random) + "\t" +
         Digits(n, 12) + "\t" + Amount(random) + "\t" + Nature(random) + "\r\n";
}

// Five consecutive tabs leave four fields empty; the 9-digit field holds at most 7 significant
// digits, and the last field is always TED.
std::string OriginLine(Random& random, const std::string& bank, std::uint64_t n) {
  return "O\t" + bank + "\t" + Digits(random.Below(9999), 4) + "\t" + Digits(n % 100000000, 10) + "\t1\t" +
         Digits(n, 10) + "\t" + Digits(random.Next() % 100000000000ULL, 11) + "\t" +
         kNames[random.Index(kNames.size())] + "\t\t\t\t\t" + Digits(random.Below(999), 3) + "\t" +
         Digits(random.Below(9999), 4) + "\t" + Digits(random.Next() % 10000000, 9) + "\t" + Digits(n, 8) +
         "\t" + Amount(random) + "\t" + Nature(random) + "\tTED\r\n";
}

// One layout serves both the B and T files; only the leading letter differs.
std::string HolderLine(char letter, Random& random, const std::string& bank, std::uint64_t n) {
  return std::string(1, letter) + "\t" + bank + "\t0001\t" + Digits(n, 10) + "\t" + Digits(n, 6) +
         "\t1\t1\t" + kNames[random.Index(kNames.size())] + "\tF\t" + Digits(n, 11) + "\tRG\tMG" +
         Digits(n, 7) + "\t" + Date(random) +
         "\tMG\tSSP\tRua S\xE3o Jo\xE3o, 45\tBelo Horizonte\tMG\t30110000\t3132221100\t\t\t" +
         Amount(random) + "\t" + Date(random) + "\t" + Amount(random) + "\t" + Date(random) + "\t" +
         Amount(random) + "\t" + Date(random) + "\tComerci\xE1rio\t\tMaria da Silva\r\n";
}

std::string BranchLine(Random& random, const std::string& bank, std::uint64_t n) {
  return "A\t" + bank + "\t" + Digits(n, 4) + "\tAg\xEAncia " + std::to_string(n) + "\tPra\347a da S\xE9, " +
         std::to_string(n) + "\tS\xE3o Paulo\tSP\t01001000\t1133334444\t\t\t" + Date(random) + "\t\r\n";
}

std::string AccountLine(Random& random, const std::string& bank, std::uint64_t n) {
  return "C\t" + bank + "\t0001\t" + Digits(n, 10) + "\t1\t" + Date(random) + "\t\r\n";
}

std::string RemarkLine(const std::string& bank, std::uint64_t n) {
  return "Y\t" + bank + "\t" + Digits(n, 6) + "\tObserva\xE7\xE3o n\xBA " + std::to_string(n) + "\r\n";
}

// Writes `lines` lines made by `make` into the file; returns the count.
template <typename Make>
std::uint64_t WriteFile(const std::filesystem::path& path, std::uint64_t lines, Make make) {
  // Binary mode keeps the "\r\n" endings byte for byte on every platform; trunc replaces an older
  // file.
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  std::string block;
  for (std::uint64_t n = 1; n <= lines; ++n) {
    block += make(n);
    // Output is gathered into blocks of about 1 MiB, so memory stays small however many lines are
    // requested.
    if (block.size() > (1u << 20)) {
      out.write(block.data(), static_cast<std::streamsize>(block.size()));
      block.clear();
    }
  }
  // Writes the remaining tail, which may be empty.
  out.write(block.data(), static_cast<std::streamsize>(block.size()));
  // Stream failure is sticky, so this one check after the last write also catches a failed write
  // of an earlier block.
  if (!out) {
    std::fprintf(stderr, "cannot write %s\n", path.c_str());
    std::exit(1);
  }
  // Returns the requested count, which equals the lines written because a write failure exits.
  return lines;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3) {
    std::fprintf(stderr, "uso: %s PASTA TAMANHO_MB [BANCO] [CASO] [FALHAS_POR_CEM]\n", argv[0]);
    return 64;
  }
  const std::filesystem::path folder = argv[1];
  // A non-numeric size reads as 0, which still gives one E line and one O line because of the +1
  // terms below.
  const double megabytes = std::atof(argv[2]);
  const std::string bank = argc > 3 ? argv[3] : "987";
  const std::string caso = argc > 4 ? argv[4] : "2024.0042-7";
  faultsPerHundred = argc > 5 ? std::atoi(argv[5]) : 0;
  std::filesystem::create_directories(folder);

  // About 90 bytes per E line and 115 per O line: 60% and 37% of the size.
  const auto target = static_cast<std::uint64_t>(megabytes * 1024 * 1024);
  // For 100 MB, target is 104857600, which gives 699051 E lines and 337368 O lines; small is
  // 699051/400+1 = 1748, and the A and Y files get 175 lines each.
  const std::uint64_t eLines = target * 60 / 100 / 90 + 1;
  const std::uint64_t oLines = target * 37 / 100 / 115 + 1;
  const std::uint64_t small = eLines / 400 + 1;

  // A fixed seed and a single generator shared by all files in order mean that changing a file's
  // line count or the file order changes the bytes of every later file.
  Random random(20240201);
  std::uint64_t counts[8] = {};
  counts[0] = WriteFile(folder / "A_CADASTRO_AGENCIAS.txt", small / 10 + 1,
                        [&](std::uint64_t n) { return BranchLine(random, bank, n); });
  counts[1] = WriteFile(folder / "B_CADASTRO_DEPOSITANTES_FAVORECIDOS.txt", small,
                        [&](std::uint64_t n) { return HolderLine('B', random, bank, n); });
  counts[2] = WriteFile(folder / "C_CADASTRO_CONTAS.txt", small,
                        [&](std::uint64_t n) { return AccountLine(random, bank, n); });
  counts[3] = WriteFile(folder / "E_EXTRATO_BANCARIO.txt", eLines,
                        [&](std::uint64_t n) { return StatementLine(random, bank, n); });
  counts[4] = 1;
  counts[5] = WriteFile(folder / "O_ORIGEM_DESTINO_RECURSOS.txt", oLines,
                        [&](std::uint64_t n) { return OriginLine(random, bank, n); });
  counts[6] = WriteFile(folder / "T_CADASTRO_TITULARES.txt", small,
                        [&](std::uint64_t n) { return HolderLine('T', random, bank, n); });
  counts[7] = WriteFile(folder / "Y_OBSERVACOES.txt", small / 10 + 1,
                        [&](std::uint64_t n) { return RemarkLine(bank, n); });

  std::string header = "I\t" + caso + "\t" + bank + "\tBanco Fict\355cio S.A.\t01022024\t" +
                       "Analista de Teste\t6133221100\tanalista@exemplo.com.br";
  // The header carries one tab-separated count for each file, in the same letter order.
  for (const auto count : counts) header += "\t" + std::to_string(count);
  std::ofstream(folder / "I_IDENTIFICA_DADOS.txt", std::ios::binary) << header << "\r\n";
  std::printf("%s: E %llu, O %llu linhas\n", folder.c_str(), static_cast<unsigned long long>(eLines),
              static_cast<unsigned long long>(oLines));
  return 0;
}
