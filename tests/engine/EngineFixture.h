/*
 * Builds a check over a temporary delivery folder and records each call the check makes to its
 * shell. RecordingHooks implements CargaHooks by appending every callback's arguments to public
 * vectors, so tests can assert on the order and content of those calls. EngineTest owns a
 * Delivery, the hooks and a Carga bound to those hooks, and fills Carga's case, bank, folder and
 * hash boxes from the delivery before any test runs. LogOf and SuccessBlock turn the log into
 * comparable UTF-8 strings, and the constants give the error frame that surrounds each error
 * block.
 */
#pragma once
// A check over a delivery folder with hooks that record what the shell would see.

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

#include "base/Cp1252.h"
#include "hash/Calchash.h"
#include "platform/Paths.h"
#include "support/Delivery.h"
#include "validation/check/Carga.h"

namespace validador {

class RecordingHooks : public CargaHooks {
 public:
  void LogLineAdded(const LogLine& line) override { added.push_back(line); }
  void LogCleared() override { ++clears; }
  void StateChanged(const CargaSnapshot& state) override { states.push_back(state); }
  void Progress(const std::string& file, std::int64_t position, std::int64_t maximum) override {
    progress.emplace_back(position, maximum);
    progressFiles.push_back(file);
  }
  void InputNotice(const std::string& text, Entrada about) override {
    // Notices arrive in Windows-1252 and are stored as UTF-8 so tests can compare them with plain
    // UTF-8 literals.
    notices.push_back(Cp1252ToUtf8(text));
    noticeAbout.push_back(about);
  }
  std::optional<std::string> ChooseFile(const std::string& initialFolder) override {
    dialogFolders.push_back(initialFolder);
    // Returns whatever the test stored in chosenFile, which stays empty unless a test sets it.
    return chosenFile;
  }
  void FolderCheckStarted() override { events.push_back("FolderCheckStarted"); }
  void FolderCheckFinished() override { events.push_back("FolderCheckFinished"); }
  void FilesToRead(int fileCount, std::int64_t totalBytes) override {
    events.push_back("FilesToRead " + std::to_string(fileCount) + " " + std::to_string(totalBytes));
  }
  void FileStarted(const std::string& path, RecordTypeIndex) override {
    events.push_back("FileStarted " + path);
  }
  void FileFinished() override { events.push_back("FileFinished"); }
  void PreScanStarted() override { events.push_back("PreScanStarted"); }
  void PreScanFinished() override { events.push_back("PreScanFinished"); }
  void TextAfterEndOfText(const std::string& path, const std::string& notice) override {
    // FileNameOf drops the folder, so the entry reads like "E_EXTRATO_BANCARIO.txt: <notice>".
    textAfterEnd.push_back(platform::FileNameOf(path) + ": " + Cp1252ToUtf8(notice));
  }

  // Set by the EngineTest constructor; none of the callbacks above read it.
  const Carga* carga = nullptr;
  std::vector<LogLine> added;
  int clears = 0;
  std::vector<std::pair<std::int64_t, std::int64_t>> progress;  // gauge at each report
  std::vector<std::string> progressFiles;                       // the file of each report
  std::vector<CargaSnapshot> states;                            // each shown state
  std::vector<std::string> notices;
  std::vector<Entrada> noticeAbout;
  std::optional<std::string> chosenFile;
  std::vector<std::string> dialogFolders;
  std::vector<std::string> events;        // the check's progress hooks, in order
  std::vector<std::string> textAfterEnd;  // "FILE NAME: notice"
};

// The log as "E|text", "N|text" or "-|text" in UTF-8, the elapsed time masked.
inline std::vector<std::string> LogOf(const Carga& carga) {
  // Static so the pattern is compiled once; "Ok - 00:00:01," becomes "Ok - hh:nn:ss,", which keeps
  // expected lines independent of run time.
  static const std::regex elapsed("Ok - \\d\\d:\\d\\d:\\d\\d,");
  std::vector<std::string> lines;
  for (const auto& line : carga.Log.Lines()) {
    std::string text = std::regex_replace(Cp1252ToUtf8(line.text), elapsed, "Ok - hh:nn:ss,");
    // The style enum's value becomes the leading character, giving lines such as "E|ERRO!...".
    lines.push_back(std::string(1, static_cast<char>(line.style)) + "|" + text);
  }
  return lines;
}

// kBanner opens an error block and kAsterisks closes it; they are not the same length (5 + 80
// characters against 87).
inline const std::string kBanner = "E|ERRO!" + std::string(80, '*');
inline const std::string kAsterisks = "E|" + std::string(87, '*');
inline const std::string kClosing = "-|****              Fim da Verificação              ****";

class EngineTest : public ::testing::Test {
 protected:
  // Members are constructed in declaration order, so delivery and hooks already exist when carga
  // takes the hooks pointer.
  EngineTest() : carga(&hooks) {
    hooks.carga = &carga;
    carga.edtNrCaso = delivery.caso;
    carga.edtNrBanco = delivery.bank;
    carga.dlb1 = delivery.dir.Path().string();
    carga.cbHashIndex = AlgorithmIndex(kDefaultAlgorithm);
    // DigestOf hashes with cbHashText, so expected digests follow this text, not cbHashIndex.
    carga.cbHashText = "md5";
  }

  // The digest of a file as the check computes it (the chosen algorithm).
  std::string DigestOf(const std::string& path) { return DigestOfFile(path, carga.cbHashText); }
  std::string DigestOf(RecordTypeIndex type) { return DigestOf(delivery.PathOf(type)); }

  std::string Tabela(RecordTypeIndex type) const {
    return std::string(LayoutCatalogue::Instance().NomeTabela(type));
  }

  // The success block of a passed run.
  std::vector<std::string> SuccessBlock(RecordTypeIndex type, int records) {
    // A passing file logs three lines: the message with the masked time and record count, its
    // digest, and an empty line.
    return {"N|Carga efetuada com sucesso: " + Tabela(type) +
                ".\tOk - hh:nn:ss, N.º de Registros: " + std::to_string(records),
            "N|" + DigestOf(type), "N|"};
  }

  // Must stay declared before carga, because the constructor reads it to fill carga's boxes.
  testsupport::Delivery delivery;
  RecordingHooks hooks;
  Carga carga;
};

// Appends the lines of `more` to `lines`.
inline void Append(std::vector<std::string>& lines, const std::vector<std::string>& more) {
  lines.insert(lines.end(), more.begin(), more.end());
}

}  // namespace validador
