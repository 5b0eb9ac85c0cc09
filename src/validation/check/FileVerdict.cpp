#include "validation/check/FileVerdict.h"

#include "base/StrToInt.h"
#include "platform/Paths.h"
#include "base/Mensagens.h"
#include "validation/rules/SeparaCampos.h"

namespace validador {
namespace {

// Copies only what the inputs give; the findings of a read are set by the callers.
FileVerdict VerdictOf(const FileJudgeInputs& inputs) {
  FileVerdict verdict;
  verdict.type = inputs.type;
  verdict.path = inputs.path;
  verdict.nameOnDisk = platform::FileNameOf(inputs.path);
  verdict.declaredCount = inputs.declaredCount;
  verdict.headerOnly = inputs.headerOnly;
  verdict.inLog = inputs.inLog;
  return verdict;
}

// A row with no line, expected or found value: it speaks of the file as a whole.
ListingRow WholeFileRow(Regra regra, std::string mensagem) {
  ListingRow row;
  row.regra = regra;
  row.mensagem = std::move(mensagem);
  return row;
}

// A row about a number the file does not hold: what was wanted and what was found.
ListingRow CountRow(std::string mensagem, std::int64_t esperado, std::int64_t encontrado) {
  ListingRow row = WholeFileRow(Regra::Arquivo, std::move(mensagem));
  row.esperado = esperado;
  row.encontrado = encontrado;
  return row;
}

// The rows about the whole file, in the listing's order: header, empty file, count, encoding.
std::vector<ListingRow> WholeFileRows(const FileVerdict& verdict) {
  const std::string_view tabela = LayoutCatalogue::Instance().NomeTabela(verdict.type);
  std::vector<ListingRow> rows;
  // A missing file gets its one row and nothing else, since no other finding was made.
  if (!verdict.present) {
    rows.push_back(WholeFileRow(Regra::Arquivo, MissingFileText(verdict)));
    return rows;
  }
  if (!verdict.header.fieldCountRight) {
    rows.push_back(CountRow(texts::HeaderFieldCount(), kHeaderFields, verdict.header.fields));
  }
  if (!verdict.header.caseRight) rows.push_back(WholeFileRow(Regra::Arquivo, texts::HeaderWrongCase()));
  if (!verdict.header.bankRight) rows.push_back(WholeFileRow(Regra::Arquivo, texts::HeaderWrongBank()));
  if (verdict.empty) rows.push_back(WholeFileRow(Regra::Arquivo, texts::FileEmpty(tabela)));
  // An empty count box yields a row of its own rather than a comparison.
  if (verdict.count == CountCheck::Unverified) {
    rows.push_back(WholeFileRow(Regra::Arquivo, texts::CountNotVerified(tabela)));
  } else if (verdict.count == CountCheck::Differs) {
    // The expected value is the declared text converted again, so it matches what
    // CompareDeclaredCount compared.
    rows.push_back(CountRow(texts::CountDiffers(tabela), StrToInt64(verdict.declaredCount), verdict.lines));
  }
  if (verdict.looksUtf8) rows.push_back(WholeFileRow(Regra::Codificacao, texts::LooksUtf8()));
  // An absent value and zero both mean nothing follows the end-of-text mark.
  if (verdict.bytesAfterEndOfText.value_or(0) != 0) {
    rows.push_back(WholeFileRow(Regra::Arquivo, TextoAposFim(tabela, *verdict.bytesAfterEndOfText)));
  }
  return rows;
}

// The line rows with the log's texts of their stage; a field's row has its rule's text.
LineRows WithTheirTexts(LineRows rows, RecordTypeIndex type) {
  const std::string_view tabela = LayoutCatalogue::Instance().NomeTabela(type);
  for (ListingRow& row : rows.rows) {
    // Field rows keep the rule's own text; every other row is rewritten from its rule, table and
    // line.
    if (row.regra != Regra::Campo) row.mensagem = MensagemDaLinha(row.regra, tabela, row.linha);
  }
  return rows;
}

}  // namespace

// An empty box is Unverified; "12" against 12 lines is Equal, against 11 Differs.
CountCheck CompareDeclaredCount(std::string_view declared, std::int64_t lineCount) {
  if (declared.empty()) return CountCheck::Unverified;
  return StrToInt64(declared) == lineCount ? CountCheck::Equal : CountCheck::Differs;
}

// For "a\tb\tc": k=2 gives "b", k=3 gives "c", and k=4 gives an empty string because the loop runs
// out of tabs.
std::string HeaderField(std::string_view line, int k) {
  // The field runs from after the (k-1)-th tab to before the k-th, or to the line's end.
  std::size_t begin = 0;
  for (int field = 1; field < k; ++field) {
    const std::size_t tab = line.find('\t', begin);
    if (tab == std::string_view::npos) return {};
    begin = tab + 1;
  }
  const std::size_t end = line.find('\t', begin);
  return std::string(
      line.substr(begin, end == std::string_view::npos ? std::string_view::npos : end - begin));
}

bool HeaderFieldWasCut(const FirstLine& header, int k) {
  // fieldCut is indexed from 0; a field beyond its end counts as not cut.
  return static_cast<std::size_t>(k - 1) < header.fieldCut.size() && header.fieldCut[k - 1];
}

namespace {

// "I_IDENTIFICA_DADOS.txt, quantidade declarada de E": the file, and the count field k
// (9..16) stands for.
std::string DeclaredCountPlace(const std::string& path, int k) {
  // Indexed by k minus 9: k=12 gives index 3, the letter E.
  constexpr std::string_view kLetters = "ABCEIOTY";
  return platform::FileNameOf(path) + ", quantidade declarada de " +
         kLetters[static_cast<std::size_t>(k - kFirstCountField)];
}

// A declared count, in 64 bits: a file may hold more than 2^31 lines. A field too long to
// have been kept whole is no integer this check will take.
std::int64_t DeclaredCount(const FirstLine& header, int k, const std::string& path) {
  const std::string text = HeaderField(header.text, k);
  // A field the read cut is refused before conversion, since its kept text could parse as a wrong
  // number.
  if (HeaderFieldWasCut(header, k)) {
    throw EConvertError("'" + text + "\x85' is not a valid integer value", DeclaredCountPlace(path, k));
  }
  try {
    return StrToInt64(text);
  } catch (const EConvertError& error) {
    // The message is kept and only the place is added, naming the file and the letter.
    throw EConvertError(error.Message(), DeclaredCountPlace(path, k));
  }
}

// The counts as far as they are integers, and the first conversion's error.
void ReadDeclaredCounts(const FirstLine& header, const std::string& path, HeaderVerdict& verdict) {
  // Stops at the first bad count, so declaredCounts may hold fewer than eight values, in field
  // order.
  for (int k = kFirstCountField; k <= kHeaderFields; ++k) {
    try {
      verdict.declaredCounts.push_back(DeclaredCount(header, k, path));
    } catch (const EConvertError& error) {
      verdict.countError = error;
      return;
    }
  }
}

}  // namespace

HeaderVerdict JudgeHeader(const FirstLine& header, std::string_view typedCase, std::string_view typedBank,
                          const std::string& path) {
  HeaderVerdict verdict;
  verdict.judged = true;
  verdict.fields = header.fields;
  TRetorno fields;
  // On a wrong field count the values stay empty and caseRight and bankRight stay true, so only
  // fieldCountRight fails the header.
  if (SeparaCampos(header.text, rtI, fields) != kHeaderFields) {
    verdict.fieldCountRight = false;
    return verdict;
  }
  const std::string& line = header.text;
  verdict.numCaso = HeaderField(line, kCaseField);
  verdict.numBanco = HeaderField(line, kBankField);
  verdict.nomeAnalista = HeaderField(line, kAnalystField);
  verdict.telContato = HeaderField(line, kPhoneField);
  verdict.emailContato = HeaderField(line, kEmailField);
  // A cut field fails even when its kept text equals the typed number.
  verdict.caseRight = verdict.numCaso == typedCase && !HeaderFieldWasCut(header, kCaseField);
  verdict.bankRight = verdict.numBanco == typedBank && !HeaderFieldWasCut(header, kBankField);
  // Reached only with all 16 fields, so every count field exists.
  ReadDeclaredCounts(header, path, verdict);
  return verdict;
}

RunResult JudgeRun(CountCheck count, const LineFacts& facts) {
  RunResult run;
  // A differing count takes precedence over any line fault, and the status stays not passed.
  if (count == CountCheck::Differs) {
    run.stop = RunStop::CountDiffers;
  } else if (facts.fault == RunFault::FieldCount || facts.fault == RunFault::Record) {
    run.stop = facts.fault == RunFault::FieldCount ? RunStop::FieldCount : RunStop::Record;
    run.stopLine = facts.firstFault;
    run.validRecords = facts.firstFault - 1;
    if (facts.fault == RunFault::Record) run.MensagemErro = facts.MensagemErro;
  } else {
    run.status = RunStatus::Passed;
    run.validRecords = facts.count;
  }
  return run;
}

FileVerdict JudgeMissingFile(const FileJudgeInputs& inputs, bool folderInPlace) {
  FileVerdict verdict = VerdictOf(inputs);
  verdict.folderInPlace = folderInPlace;
  // No listing asked for means no rows, though the verdict is still returned.
  if (inputs.listing) verdict.wholeFileRows = WholeFileRows(verdict);
  return verdict;
}

std::string MissingFileText(const FileVerdict& verdict) {
  const std::string_view tabela = LayoutCatalogue::Instance().NomeTabela(verdict.type);
  return verdict.folderInPlace ? texts::FileIsFolder(tabela) : texts::FileMissing(tabela);
}

FileVerdict JudgeFile(const FileJudgeInputs& inputs, const ScanOutcome& scan) {
  FileVerdict verdict = VerdictOf(inputs);
  verdict.present = true;
  verdict.lines = scan.facts.count;
  verdict.empty = scan.facts.count == 0;
  verdict.digest = scan.digest;
  verdict.looksUtf8 = scan.looksUtf8;
  verdict.bytesAfterEndOfText = scan.bytesAfterEndOfText;
  if (inputs.type == rtI) {
    verdict.header = JudgeHeader(scan.firstLine, inputs.typedCase, inputs.typedBank, inputs.path);
  } else {
    verdict.count = CompareDeclaredCount(inputs.declaredCount, scan.facts.count);
  }
  // Taken from the same facts as the run, so the pre-scan and the run never disagree about the
  // lines.
  verdict.preScan = {scan.facts.PreScanLines(), scan.facts.lastWrongLetter, scan.facts.firstWrongBank};
  verdict.run = JudgeRun(verdict.count, scan.facts);
  if (inputs.listing) {
    verdict.wholeFileRows = WholeFileRows(verdict);
    // The line rows come from the scan with their messages filled in, as in WithTheirTexts.
    verdict.lineRows = WithTheirTexts(scan.rows, inputs.type);
  }
  return verdict;
}

FileOutcome FileVerdict::Outcome() const {
  if (!present) return FileOutcome::Missing;
  if (!header.Passed()) return FileOutcome::HeaderFailed;
  if (headerOnly) return FileOutcome::HeaderPassed;
  if (preScan.Verdict() != PreScanVerdict::Ready) return FileOutcome::StoppedBeforeRun;
  return run.status == RunStatus::Passed ? FileOutcome::RunPassed : FileOutcome::RunFailed;
}

bool FileVerdict::Passed() const {
  const FileOutcome outcome = Outcome();
  if (outcome == FileOutcome::HeaderPassed) return true;
  return outcome == FileOutcome::RunPassed && count != CountCheck::Unverified;
}

}  // namespace validador
