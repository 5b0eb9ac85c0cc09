#pragma once
// The judgement of one standard file, made once from the one read of it: everything the
// log blocks, the error listing, the window's tally and the report's data say about the
// file is read from here, never judged again.

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "layout/UGlobal.h"
#include "validation/listing/ErrorListing.h"
#include "validation/scan/FileScan.h"
#include "validation/scan/PreScanResult.h"
#include "validation/scan/RunResult.h"

namespace validador {

// The fields of the identification header, counted from 1.
enum HeaderPlace : int {
  kCaseField = 2,        // num_caso
  kBankField = 3,        // num_banco
  kAnalystField = 6,     // nm_analist
  kPhoneField = 7,       // tel_contat
  kEmailField = 8,       // e_mail_cont
  kFirstCountField = 9,  // a_qtde_reg; fields 9..16 declare the counts of A,B,C,E,I,O,T,Y
  kHeaderFields = 16,
};

// The identification header, judged on the I file only: whether it has its fields and
// holds the typed numbers, and, when it has its fields, its values as the file holds them
// (Windows-1252).
struct HeaderVerdict {
  bool judged = false;          // false for every other file
  bool fieldCountRight = true;  // the header line has its 16 fields
  std::int64_t fields = 0;      // the fields it has
  bool caseRight = true;        // its case number is the typed one (and was kept whole)
  bool bankRight = true;        // its bank number is the typed one (and was kept whole)

  std::string numCaso, numBanco, nomeAnalista, telContato, emailContato;
  // The counts declared for A, B, C, E, I, O, T and Y, in that order, as far as they are
  // integers; the conversion's error at the first that is not (which ends the command).
  std::vector<std::int64_t> declaredCounts;
  std::optional<EConvertError> countError;

  bool Passed() const { return fieldCountRight && caseRight && bankRight; }
};

// How a data file's line count stands against the count the identification file declared.
enum class CountCheck {
  NotCompared,  // the I file, or a file that is not there
  Unverified,   // no count declared (the box is empty)
  Equal,
  Differs,
};

// The count box's text against the file's lines. The box holds what the header check
// wrote there (a 64-bit integer in decimal) or nothing.
CountCheck CompareDeclaredCount(std::string_view declared, std::int64_t lineCount);

// How far the file's check went and how it ended.
enum class FileOutcome {
  Missing,           // no regular file at the standard name
  HeaderFailed,      // the I file's header check failed
  HeaderPassed,      // the I file checked on its own: its header check alone, passed
  StoppedBeforeRun,  // wrong letter, no line, or wrong bank number
  RunFailed,         // the record run stopped at a count, a field count or a record
  RunPassed,         // every line valid
};

struct FileVerdict {
  RecordTypeIndex type = rtA;
  std::string path;
  std::string nameOnDisk;  // the file's name as found in the folder
  bool present = false;
  bool folderInPlace = false;  // not present: a folder has the file's name
  bool empty = false;          // present and without a line
  bool headerOnly = false;     // the I file checked on its own: no pre-scan or run in the log
  // False for a file only the error listing takes in: the identification file had stopped
  // the check, and the log says nothing of it.
  bool inLog = true;

  HeaderVerdict header;
  std::string declaredCount;  // the count box's text; empty when none was declared
  CountCheck count = CountCheck::NotCompared;

  PreScanResult preScan;
  RunResult run;  // what the record run finds, when the pre-scan lets it run

  std::string digest;  // uppercase hexadecimal; empty when the file could not be digested
  bool looksUtf8 = false;
  std::optional<std::uint64_t> bytesAfterEndOfText;  // see ScanOutcome

  // The error listing's rows about the whole file, then those of its lines (as many as the
  // listing keeps), with their counts; filled only when the listing was asked for.
  std::vector<ListingRow> wholeFileRows;
  LineRows lineRows;
  std::int64_t lines = 0;  // every line of the file

  FileOutcome Outcome() const;
  // Whether its digest enters the digest list (and the manifest): a file the log took in,
  // present and, for the identification file, with its header's fields.
  bool ListsItsDigest() const { return inLog && present && (type != rtI || header.fieldCountRight); }
  // No fault at all: the log has no line in the error style for this file.
  bool Passed() const;
  // The lines with a fault and every fault, as the listing counts them.
  std::int64_t LinesWithFaults() const { return lineRows.linesWithError; }
  std::int64_t Faults() const { return static_cast<std::int64_t>(wholeFileRows.size()) + lineRows.rowCount; }
};

// What the judgement needs beside the read: the typed numbers and the declared count.
struct FileJudgeInputs {
  RecordTypeIndex type = rtA;
  std::string path;
  std::string typedCase;      // the case number as typed (Windows-1252)
  std::string typedBank;      // the bank number as typed
  std::string declaredCount;  // the record type's count box
  bool listing = false;       // also the error listing's rows
  bool headerOnly = false;    // the I file on its own: only its header is checked
  bool inLog = true;          // see FileVerdict::inLog
};

// The verdict on a file that is not there; `folderInPlace` when a folder has its name.
FileVerdict JudgeMissingFile(const FileJudgeInputs& inputs, bool folderInPlace = false);

// What the log and the listing say of a file that is not there: "não existe na pasta
// selecionada!", or that a folder has its name.
std::string MissingFileText(const FileVerdict& verdict);

// The verdict on a file from its one read. The only place where a file's rules are weighed:
// header, pre-scan, declared count, record run, listing rows.
FileVerdict JudgeFile(const FileJudgeInputs& inputs, const ScanOutcome& scan);

// The I file's header line (of the file at `path`) against the typed numbers, and its values.
HeaderVerdict JudgeHeader(const FirstLine& header, std::string_view typedCase, std::string_view typedBank,
                          const std::string& path);

// Field k (from 1) of a header line that holds exactly 15 tabs; whether the read cut it.
std::string HeaderField(std::string_view line, int k);
bool HeaderFieldWasCut(const FirstLine& header, int k);

// The record run's ending from the count check and the facts of the lines.
RunResult JudgeRun(CountCheck count, const LineFacts& facts);

}  // namespace validador
