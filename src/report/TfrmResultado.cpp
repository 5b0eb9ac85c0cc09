/*
 * Builds the result report's three bands and its page footer at construction, keeping each element
 * in a named pointer. PreencheRelatorio then fills the labels and the log from a DadosResultado
 * and stores the case number and contacts. The detail and summary bands' before-print hooks copy
 * those into their labels and the footer when the report is prepared.
 */
#include "report/TfrmResultado.h"

#include <QImage>

#include "branding/Branding.h"
#include "report/DataHoraTexto.h"
#include "report/ReportFonts.h"

namespace validador {

namespace {

constexpr double kReportFontPoints = 10;
// A digest is shown in lines of 64 characters, at most two.
constexpr qsizetype kHashLineLength = 64;
const QColor kWindowText = Qt::black;
const QColor kNavy(0, 0, 128);

QFont ReportFont(bool bold) { return ArialFont(kReportFontPoints, bold); }

const QString& TextoArquivoGerado() {
  static const QString texto = QStringLiteral("Arquivo gerado automaticamente. ");
  return texto;
}

// Used both as the detail band's label and, trimmed, as the footer's prefix.
const QString& TextoNumeroReferencia() {
  static const QString texto = QStringLiteral("Número de referência:  ");
  return texto;
}

}  // namespace

TfrmResultado::TfrmResultado() : QuickRep1(QStringLiteral("Resultado")) {
  InitBrandingResources();
  CriaBandaTitulo();
  CriaBandaDetalhe();
  CriaBandaSumario();
  CriaRodape();
}

ReportLabel* TfrmResultado::CriaRotulo(ReportBand& band, const char* name, double left, double top,
                                       const QString& text, bool bold) {
  // Every label built here uses the 10-point Arial report font in black, sized to its text.
  return band.Add<ReportLabel>(QLatin1String(name), QPointF(left, top), text, ReportFont(bold), kWindowText);
}

void TfrmResultado::CriaBandaTitulo() {
  QRBand1 = &QuickRep1.AddBand(QStringLiteral("QRBand1"), ReportBandKind::Title, 27.6);
  QRBand1->SetBottomLine(true);
  QRImage1 = QRBand1->Add<ReportImage>(QStringLiteral("QRImage1"), QRectF(2.6, 2.6, 21.5, 21.5),
                                       QImage(EmblemPicturePath()));
  const QFont heading = TahomaFont(kReportFontPoints, true);
  // The heading lines start at 26 mm, right of the emblem, which spans 2.6 to 24.1 mm.
  auto headingLabel = [&](const char* name, double top, int line) {
    return QRBand1->Add<ReportLabel>(QLatin1String(name), QPointF(26.0, top), HeadingLine(line), heading,
                                     kNavy);
  };
  QRLabel1 = headingLabel("QRLabel1", 2.6, 1);
  QRLabel2 = headingLabel("QRLabel2", 8.4, 2);
  QRLabel3 = headingLabel("QRLabel3", 14.6, 3);
  QRLabel4 = headingLabel("QRLabel4", 20.7, 4);
}

void TfrmResultado::CriaBandaDetalhe() {
  QRBand2 = &QuickRep1.AddBand(QStringLiteral("QRBand2"), ReportBandKind::Detail, 40.8);
  // The hook runs at each preparation, so the case number stored by PreencheRelatorio reaches the
  // label and footer then.
  QRBand2->SetBeforePrint([this] { QRBand2BeforePrint(); });
  QRLabel5 = CriaRotulo(*QRBand2, "QRLabel5", 1.3, 1.1, TextoArquivoGerado());
  QRLabel6 = CriaRotulo(*QRBand2, "QRLabel6", 1.3, 6.4, QStringLiteral("Em "));
  QRLabel7 = CriaRotulo(*QRBand2, "QRLabel7", 1.3, 11.0, QStringLiteral("Às "));
  QRLabel16 = CriaRotulo(*QRBand2, "QRLabel16", 1.3, 20.7, TextoNumeroReferencia(), true);
  // Left empty here; QRBand2BeforePrint fills it with the case number.
  qrlNmCaso = CriaRotulo(*QRBand2, "qrlNmCaso", 39.9, 20.7, QString(), true);
  // The log block is 197.3 mm wide; its 6.8 mm height is a minimum that grows with the log, and
  // the band grows with it.
  QRRichText1 = QRBand2->Add<ReportTextBlock>(QStringLiteral("QRRichText1"), QRectF(4.9, 33.5, 197.3, 6.8),
                                              ReportFont(false), kWindowText);
}

void TfrmResultado::CriaBandaSumario() {
  QRBand3 = &QuickRep1.AddBand(QStringLiteral("QRBand3"), ReportBandKind::Summary, 43.2);
  QRBand3->SetBeforePrint([this] { QRBand3BeforePrint(); });
  QRLabel15 = CriaRotulo(*QRBand3, "QRLabel15", 1.3, 1.5, QStringLiteral("Algorítimo:"));
  qrlAlgol = CriaRotulo(*QRBand3, "qrlAlgol", 18.7, 1.5, QString());
  QRLabel14 = CriaRotulo(*QRBand3, "QRLabel14", 1.3, 6.8, QStringLiteral("Hash:"));
  qrlHash1 = CriaRotulo(*QRBand3, "qrlHash1", 18.7, 6.8, QString());
  qrlHash2 = CriaRotulo(*QRBand3, "qrlHash2", 18.7, 12.1, QString());
  // Hidden unless the digest is longer than 64 characters.
  qrlHash2->SetEnabled(false);
  // The line is drawn halfway down its 2 mm box, at 26.8 mm, just above the contact labels at 27.8
  // mm.
  QRShape1 = QRBand3->Add<ReportShape>(QStringLiteral("QRShape1"), QRectF(37.7, 25.8, 114.7, 2.0));
  QRLabel8 = CriaRotulo(*QRBand3, "QRLabel8", 57.3, 27.8, QStringLiteral("Responsável:"), true);
  QRLabel11 = CriaRotulo(*QRBand3, "QRLabel11", 82.0, 27.8, QString(), true);
  QRLabel9 = CriaRotulo(*QRBand3, "QRLabel9", 57.3, 33.1, QStringLiteral("Email:"));
  QRLabel12 = CriaRotulo(*QRBand3, "QRLabel12", 82.0, 33.1, QString());
  QRLabel10 = CriaRotulo(*QRBand3, "QRLabel10", 57.3, 37.7, QStringLiteral("Telefone:"));
  QRLabel13 = CriaRotulo(*QRBand3, "QRLabel13", 82.0, 37.7, QString());
  qrlApuracao = CriaRotulo(*QRBand3, "qrlApuracao", 1.3, 16.6, QString());
  qrlLogAlterado =
      CriaRotulo(*QRBand3, "qrlLogAlterado", 1.3, 20.9,
                 QStringLiteral("Atenção: o log acima foi alterado à mão depois da verificação."), true);
  // Shown only when PreencheRelatorio finds the log changed by hand.
  qrlLogAlterado->SetEnabled(false);
}

// Every page carries the case number and its place among the pages.
void TfrmResultado::CriaRodape() {
  // The left text starts empty; QRBand2BeforePrint puts the reference number there.
  QuickRep1.SetPageFooter(ReportPageFooter(QString(), ArialFont(8, false), kWindowText));
}

void TfrmResultado::PreencheRelatorio(const DadosResultado& dados) {
  QRLabel5->SetText(TextoArquivoGerado());
  QRLabel6->SetText(QStringLiteral("Em ") + TextoData(dados.data));
  QRLabel7->SetText(QStringLiteral("Às ") + TextoHora(dados.hora));
  // A 128-character digest puts 64 characters on each line and enables qrlHash2; a 64-character
  // one leaves qrlHash2 empty and hidden.
  qrlHash1->SetText(dados.digest.left(kHashLineLength));
  if (dados.digest.size() > kHashLineLength) qrlHash2->SetEnabled(true);
  qrlHash2->SetText(dados.digest.mid(kHashLineLength, kHashLineLength));
  qrlAlgol->SetText(dados.algoritmo);
  // No tally gives an empty label rather than a bare prefix.
  qrlApuracao->SetText(dados.apuracao.isEmpty() ? QString()
                                                : QStringLiteral("Verificação: ") + dados.apuracao);
  qrlLogAlterado->SetEnabled(dados.logAlteradoAMao);
  QRRichText1->SetLines(dados.linhasLog);
  // These four print only through the band hooks, at preparation.
  NumCaso = dados.numCaso;
  NomeAnalista = dados.nomeAnalista;
  EmailContato = dados.emailContato;
  TelContato = dados.telContato;
}

void TfrmResultado::QRBand2BeforePrint() {
  qrlNmCaso->SetText(NumCaso);
  if (auto& footer = QuickRep1.PageFooter()) {
    // The prefix loses its trailing spaces and gets a single one, giving "Número de referência: "
    // followed by the case number.
    footer->SetLeftText(TextoNumeroReferencia().trimmed() + QLatin1Char(' ') + NumCaso);
  }
}

void TfrmResultado::QRBand3BeforePrint() {
  QRLabel11->SetText(NomeAnalista);
  QRLabel12->SetText(EmailContato);
  QRLabel13->SetText(TelContato);
}

}  // namespace validador
