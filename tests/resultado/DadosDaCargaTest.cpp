// The report's data taken from a check: values converted from the engine's code page,
// the log's lines as given, the date and time of the call.

#include <gtest/gtest.h>

#include <QDateTime>

#include "resultado/DadosDaCarga.h"
#include "qttexts/QtTexts.h"

namespace validador {
namespace {

// The check that ran to its end, as the engine keeps it.
VerificacaoConcluida Concluida(std::string caso, std::string algoritmo) {
  return VerificacaoConcluida{"/entrega", std::move(caso), std::move(algoritmo), Apuracao{8, 6, 2}};
}

TEST(DadosDaCarga, TakesTheCheckValuesAsQtText) {
  Carga carga;
  carga.cbHashText = "md5";  // the box now: the check's algorithm is reported
  carga.Verificacao = Concluida("2024.0042-7", "sha256");
  carga.NumBanco = "987";
  carga.NomeAnalista = "Fernanda Ara\xFAjo Lins";
  carga.EmailContato = "fernanda.lins@cerrado.example";
  carga.TelContato = "6133221100";
  const QStringList linhasLog = {QString::fromUtf16(u"Verifica\u00E7\u00E3o"), QString()};

  const QDateTime before = QDateTime::currentDateTime();
  const DadosResultado dados = DadosDaCarga(carga, linhasLog, "0A1B2C");
  const QDateTime after = QDateTime::currentDateTime();

  EXPECT_EQ(dados.linhasLog, linhasLog);
  EXPECT_TRUE(dados.logAlteradoAMao);  // the check wrote no line
  EXPECT_EQ(dados.apuracao, QStringLiteral("8 arquivos: 6 sem erro, 2 com erro"));
  EXPECT_EQ(dados.digest, QStringLiteral("0A1B2C"));
  EXPECT_EQ(dados.algoritmo, QStringLiteral("sha256"));
  EXPECT_EQ(dados.numCaso, QStringLiteral("2024.0042-7"));
  EXPECT_EQ(dados.nomeAnalista, QString::fromUtf16(u"Fernanda Ara\u00FAjo Lins"));
  EXPECT_EQ(dados.emailContato, QStringLiteral("fernanda.lins@cerrado.example"));
  EXPECT_EQ(dados.telContato, QStringLiteral("6133221100"));
  // Date and time are read one after the other, so each lies within the call.
  EXPECT_GE(dados.data, before.date());
  EXPECT_LE(dados.data, after.date());
  EXPECT_TRUE(dados.hora.isValid());
  if (before.date() == after.date()) {
    EXPECT_GE(dados.hora, before.time());
    EXPECT_LE(dados.hora, after.time());
  }
}

// The log shown is compared with the lines the check wrote, as the window shows them.
TEST(DadosDaCarga, TellsWhetherTheLogWasChangedByHand) {
  Carga carga;
  carga.EscreveLog("Arquivo Vazio: E_extrato_banc\xE1rio", true);
  carga.EscreveLog("", false);
  const QStringList written = {QString::fromUtf16(u"Arquivo Vazio: E_extrato_banc\u00E1rio"), QString()};
  EXPECT_FALSE(DadosDaCarga(carga, written, "").logAlteradoAMao);
  EXPECT_TRUE(
      DadosDaCarga(carga, {QStringLiteral("Carga efetuada com sucesso"), QString()}, "").logAlteradoAMao);
  EXPECT_TRUE(DadosDaCarga(carga, written + QStringList{QStringLiteral("a mais")}, "").logAlteradoAMao);
  EXPECT_TRUE(DadosDaCarga(carga, {written.front()}, "").logAlteradoAMao);
}

TEST(DadosDaCarga, EmptyDigestAndValuesStayEmpty) {
  Carga carga;
  const DadosResultado dados = DadosDaCarga(carga, {}, "");
  EXPECT_TRUE(dados.digest.isEmpty());
  EXPECT_TRUE(dados.numCaso.isEmpty());
  EXPECT_TRUE(dados.nomeAnalista.isEmpty());
  EXPECT_TRUE(dados.linhasLog.isEmpty());
}

// Every value read from the delivery is shown up to 200 characters; a longer one is cut
// there and ends in an ellipsis, however long the file had it.
struct CutCase {
  const char* name;
  void (*set)(Carga& carga, const std::string& value);
  QString DadosResultado::*shown;
};

class DadosDaCargaCut : public ::testing::TestWithParam<CutCase> {};

TEST_P(DadosDaCargaCut, LongValueIsCutAt200CharactersWithAnEllipsis) {
  const CutCase& c = GetParam();
  const std::string letters = "Ara\xFAjo ";  // a Windows-1252 byte among them
  const auto valueOfLength = [&](std::size_t length) {
    std::string value;
    while (value.size() < length) value += letters;
    value.resize(length);
    return value;
  };
  for (const std::size_t length : {std::size_t{0}, std::size_t{199}, std::size_t{200}}) {
    Carga carga;
    c.set(carga, valueOfLength(length));
    EXPECT_EQ(DadosDaCarga(carga, {}, "").*c.shown, FromCp1252(valueOfLength(length))) << length;
  }
  for (const std::size_t length : {std::size_t{201}, std::size_t{1} << 20}) {
    Carga carga;
    c.set(carga, valueOfLength(length));
    const QString shown = DadosDaCarga(carga, {}, "").*c.shown;
    EXPECT_EQ(shown, FromCp1252(valueOfLength(200)) + QChar(0x2026)) << length;
    EXPECT_EQ(shown.size(), 201);
  }
}

INSTANTIATE_TEST_SUITE_P(
    Values, DadosDaCargaCut,
    ::testing::Values(
        CutCase{"NumCaso",
                [](Carga& carga, const std::string& value) { carga.Verificacao = Concluida(value, "md5"); },
                &DadosResultado::numCaso},
        CutCase{"NomeAnalista", [](Carga& carga, const std::string& value) { carga.NomeAnalista = value; },
                &DadosResultado::nomeAnalista},
        CutCase{"EmailContato", [](Carga& carga, const std::string& value) { carga.EmailContato = value; },
                &DadosResultado::emailContato},
        CutCase{"TelContato", [](Carga& carga, const std::string& value) { carga.TelContato = value; },
                &DadosResultado::telContato},
        CutCase{"Algoritmo",
                [](Carga& carga, const std::string& value) { carga.Verificacao = Concluida("", value); },
                &DadosResultado::algoritmo}),
    [](const auto& paramInfo) { return std::string(paramInfo.param.name); });

}  // namespace
}  // namespace validador
