// Generated deliveries, each file valid or damaged in one of the ways analysts meet, checked
// by `check` with and without --errors: the listing changes nothing else. The seed is printed
// with every failure; VALIDADOR_TEST_SEED replays one.

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <random>
#include <regex>

#include "support/Delivery.h"
#include "support/RunProcess.h"
#include "support/TempDir.h"

namespace {

using testsupport::Delivery;
using testsupport::Fields;
using testsupport::Join;
using testsupport::ProcessResult;
using testsupport::ReadAll;
using testsupport::RunProcess;
using testsupport::ValidRecord;
using namespace validador;

// Each delivery is checked twice, once plain and once with an error listing, so one run starts 48
// processes. All the random draws for the deliveries come from the one seeded generator, in a
// fixed order.
constexpr int kDeliveries = 24;

ProcessResult Cli(const std::vector<std::string>& args) { return RunProcess(VALIDADOR_CLI_PATH, args); }

// The elapsed time printed after "Ok - " can differ between the two runs of one delivery, so it is
// replaced before the outputs are compared. For example "Ok - 00:00:01," becomes "Ok - hh:nn:ss,".
// Only times written with two digits in each part are masked.
std::string Masked(const std::string& log) {
  static const std::regex elapsed("Ok - \\d\\d:\\d\\d:\\d\\d,");
  return std::regex_replace(log, elapsed, "Ok - hh:nn:ss,");
}

// Count is not a damage; it is the number of kinds before it and serves as the upper bound of the
// draw in Damaged. A new kind must go before it to be drawn.
enum class Damage {
  None,
  Missing,
  Empty,
  CountOff,
  HugeCount,
  ZeroCount,
  ExtraField,
  WrongBank,
  WrongLetter,
  Count
};

// The lines of a data file of `lineCount` valid records with at most one damaged line.
std::vector<std::string> LinesOf(RecordTypeIndex type, int lineCount, Damage damage, std::mt19937& random) {
  std::vector<std::string> lines;
  // The damaged line is drawn even when the damage is None or touches the whole file. This keeps
  // the number of draws the same for any damage, so a seed replays the same deliveries. With one
  // line, bad is always 0.
  const int bad = std::uniform_int_distribution<int>(0, lineCount - 1)(random);
  for (int n = 0; n < lineCount; ++n) {
    // Only the chosen line gets "002"; every other record keeps "001".
    Fields fields = ValidRecord(type, n == bad && damage == Damage::WrongBank ? "002" : "001", n);
    if (n == bad && damage == Damage::WrongLetter) fields[0] = "X";
    std::string line = Join(fields);
    // The extra field is appended after joining, so it comes after the record's last field.
    if (n == bad && damage == Damage::ExtraField) line += "\textra";
    lines.push_back(line);
  }
  return lines;
}

// For each of the seven record types, draws a damage and one to five lines, then writes the file.
// Whole-file damages are applied after the write: Missing removes the file and Empty overwrites
// it. Count damages only change delivery.counts, which reach disk when WriteHeader runs at the
// end.
void Damaged(Delivery& delivery, std::mt19937& random) {
  for (const RecordTypeIndex type : {rtA, rtB, rtC, rtE, rtO, rtT, rtY}) {
    const auto damage = static_cast<Damage>(
        std::uniform_int_distribution<int>(0, static_cast<int>(Damage::Count) - 1)(random));
    const int lineCount = std::uniform_int_distribution<int>(1, 5)(random);
    delivery.WriteLines(type, LinesOf(type, lineCount, damage, random));
    const auto slot = static_cast<std::size_t>(type);
    switch (damage) {
      case Damage::Missing: delivery.Remove(type); break;
      case Damage::Empty: delivery.WriteFile(type, ""); break;
      // One more than the lines written, e.g. "4" for three lines.
      case Damage::CountOff: delivery.counts[slot] = std::to_string(lineCount + 1); break;
      case Damage::HugeCount:
        // 2^31 plus the line count, e.g. 2147483650 for two lines, which is above the largest
        // 32-bit signed value.
        delivery.counts[slot] = std::to_string((std::int64_t{1} << 31) + lineCount);
        break;
      case Damage::ZeroCount: delivery.counts[slot] = "0"; break;
      // None needs nothing, and the line damages were already applied in LinesOf.
      default: break;
    }
  }
  // Now and then the header itself stops the log early.
  if (std::uniform_int_distribution<int>(0, 7)(random) == 0) delivery.caso += "-9";
  // Written last, so that it carries every count changed above and any suffix added to caso.
  delivery.WriteHeader();
}

struct CheckRun {
  ProcessResult result;
  std::string manifest;
};

// The manifest left by an earlier run is removed first, so it cannot pass for one this run wrote.
// The manifest field stays empty when the command writes none.
CheckRun CheckWith(const Delivery& delivery, const std::string& caso, std::vector<std::string> more) {
  const std::filesystem::path manifest = delivery.dir.Path() / "HASHV.txt";
  std::filesystem::remove(manifest);
  std::vector<std::string> args = {
      "check", delivery.dir.Path().string(), "--case", caso, "--bank", delivery.bank, "--manifest"};
  args.insert(args.end(), more.begin(), more.end());
  CheckRun run{Cli(args), {}};
  if (std::filesystem::exists(manifest)) run.manifest = ReadAll(manifest.string());
  return run;
}

unsigned Seed() {
  if (const char* given = std::getenv("VALIDADOR_TEST_SEED"))
    return static_cast<unsigned>(std::strtoul(given, nullptr, 10));
  return std::random_device{}();
}

TEST(RandomDeliveries, TheListingChangesNothingElse) {
  const unsigned seed = Seed();
  SCOPED_TRACE("VALIDADOR_TEST_SEED=" + std::to_string(seed));
  std::mt19937 random(seed);
  testsupport::TempDir out;
  for (int k = 0; k < kDeliveries; ++k) {
    SCOPED_TRACE("delivery " + std::to_string(k));
    Delivery delivery;
    // The case is taken before Damaged may append "-9" to delivery.caso. That way --case keeps the
    // value as typed while the header may hold the changed one.
    const std::string typedCase = delivery.caso;
    Damaged(delivery, random);
    const CheckRun plain = CheckWith(delivery, typedCase, {});
    // Even deliveries list errors to .csv and odd ones to .jsonl. --max-errors cycles through 0, 1
    // and 2.
    const std::string listing = out.File("erros-" + std::to_string(k) + (k % 2 == 0 ? ".csv" : ".jsonl"));
    const CheckRun listed =
        CheckWith(delivery, typedCase, {"--errors", listing, "--max-errors", std::to_string(k % 3)});
    EXPECT_EQ(listed.result.exitCode, plain.result.exitCode);
    // stdout is compared with the elapsed times masked. stderr, the exit code and the manifest
    // must match exactly.
    EXPECT_EQ(Masked(listed.result.out), Masked(plain.result.out));
    EXPECT_EQ(listed.result.err, plain.result.err);
    EXPECT_EQ(listed.manifest, plain.manifest);
    // No damage here is one that ends the command: both run to their end.
    EXPECT_TRUE(plain.result.exitCode == 0 || plain.result.exitCode == 1) << plain.result.err;
    EXPECT_NE(plain.result.out.find("Fim da Verifica"), std::string::npos);
    // The listing file is expected even with --max-errors 0 and even when there is nothing to
    // list.
    EXPECT_TRUE(std::filesystem::exists(listing));
  }
}

}  // namespace
