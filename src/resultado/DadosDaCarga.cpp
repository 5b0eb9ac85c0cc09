#include "resultado/DadosDaCarga.h"

#include <QDate>
#include <QTime>
#include <utility>

#include "qttexts/QtTexts.h"

namespace validador {
namespace {

// A value read from the delivery (the file may hold anything there, of any length) as
// the report shows it: up to kShownCharacters characters, a longer one cut with an
// ellipsis. Windows-1252 has one byte a character, so the cut is made on the bytes.
QString ShownValue(const std::string& cp1252) {
  if (cp1252.size() <= kShownCharacters) return FromCp1252(cp1252);
  return FromCp1252(cp1252.substr(0, kShownCharacters)) + QChar(0x2026);
}

// Whether the lines shown are the lines the check wrote.
bool LinesAsWritten(const VerificationLog& log, const QStringList& shown) {
  const std::vector<LogLine>& written = log.Lines();
  if (static_cast<std::size_t>(shown.size()) != written.size()) return false;
  for (std::size_t i = 0; i < written.size(); ++i) {
    if (shown[static_cast<qsizetype>(i)] != FromCp1252(written[i].text)) return false;
  }
  return true;
}

}  // namespace

DadosResultado DadosDaCarga(const Carga& carga, QStringList linhasLog, const std::string& manifestDigest) {
  DadosResultado dados;
  dados.logAlteradoAMao = !LinesAsWritten(carga.Log, linhasLog);
  dados.linhasLog = std::move(linhasLog);
  dados.digest = FromCp1252(manifestDigest);
  if (carga.Verificacao) {
    dados.algoritmo = ShownValue(carga.Verificacao->algoritmo);
    dados.numCaso = ShownValue(carga.Verificacao->numCaso);
    dados.apuracao = FromCp1252(TextoDaApuracao(carga.Verificacao->apuracao));
  }
  dados.nomeAnalista = ShownValue(carga.NomeAnalista);
  dados.emailContato = ShownValue(carga.EmailContato);
  dados.telContato = ShownValue(carga.TelContato);
  dados.data = QDate::currentDate();  // read separately from the time
  dados.hora = QTime::currentTime();
  return dados;
}

}  // namespace validador
