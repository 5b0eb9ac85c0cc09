/*
 * Paints prepared reports on paged devices. RenderReport sets the page layout, prepares the report
 * into pages and paints each through PaintReportPage, which scales report dots to the device and
 * draws the slices, then the footer. The PDF functions paint into memory first; SaveReportPdf
 * writes the bytes only after painting succeeded.
 */
#include "report/ReportRenderer.h"

#include <QBuffer>
#include <QFileInfo>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>

#include <cstddef>
#include <optional>
#include <string_view>
#include <vector>

#include "base/Errors.h"
#include "platform/ReplaceFile.h"
#include "report/ReportBand.h"
#include "report/ReportUnits.h"
#include "qttexts/QtTexts.h"

namespace validador {

namespace {

// The error output is optional; a null pointer drops the message.
void SetError(QString* error, const QString& text) {
  if (error != nullptr) *error = text;
}

// Elements may reach into the side margins (the log column does), so a slice is cut
// only at its top and bottom.
constexpr double kSideReachMm = 210;

// Moves the origin so band offset `bandFromMm` lands at `pageTopMm`: a band part 50–80 mm placed
// at 10 mm moves the band up by 40 mm. The clip then hides the band outside that part.
void PaintSlice(QPainter& painter, const ReportSlice& slice) {
  painter.save();
  painter.translate(0, MmToDots(slice.pageTopMm - slice.bandFromMm));
  painter.setClipRect(QRectF(MmToDots(-kSideReachMm), MmToDots(slice.bandFromMm), MmToDots(3 * kSideReachMm),
                             MmToDots(slice.bandToMm - slice.bandFromMm)));
  slice.band->Paint(painter, slice.bandFromMm, slice.bandToMm);
  painter.restore();
}

}  // namespace

void PaintReportPage(QPainter& painter, const Report& report, const std::vector<ReportPage>& pages,
                     std::size_t index, double dotsPerInchX, double dotsPerInchY) {
  painter.save();
  // From here on, every length is in report dots, whatever the device's resolution.
  painter.scale(dotsPerInchX / kReportDotsPerInch, dotsPerInchY / kReportDotsPerInch);
  painter.setRenderHint(QPainter::Antialiasing);
  painter.setRenderHint(QPainter::TextAntialiasing);
  for (const ReportSlice& slice : pages[index].slices) PaintSlice(painter, slice);
  // The footer goes below the body, BodyHeight down the printable area, with a 1-based page
  // number.
  if (const std::optional<ReportPageFooter>& footer = report.PageFooter()) {
    painter.translate(0, MmToDots(report.BodyHeight()));
    footer->Paint(painter, report.PageSetup().bandWidthMm, static_cast<int>(index) + 1,
                  static_cast<int>(pages.size()));
  }
  painter.restore();
}

bool RenderReport(Report& report, QPagedPaintDevice& device, QString* error) {
  device.setPageLayout(report.PageLayout());
  // Prepare runs the bands' before-print hooks and paginates; painting uses only the pages it
  // returns.
  const std::vector<ReportPage> pages = report.Prepare();
  QPainter painter;
  if (!painter.begin(&device)) {
    SetError(error, QStringLiteral("Não foi possível iniciar a impressão do relatório."));
    return false;
  }
  for (std::size_t index = 0; index < pages.size(); ++index) {
    // The device starts on its first page, so only later pages need newPage.
    if (index > 0 && !device.newPage()) {
      SetError(error, QStringLiteral("Não foi possível começar uma nova página."));
      return false;
    }
    const QMarginsF& margins = report.PageSetup().marginsMm;
    painter.save();
    // The margins are in mm; dividing by mm per inch and multiplying by the device's dpi gives
    // device dots, putting the origin at the printable area's corner as PaintReportPage expects.
    painter.translate(margins.left() / kMillimetresPerInch * device.logicalDpiX(),
                      margins.top() / kMillimetresPerInch * device.logicalDpiY());
    PaintReportPage(painter, report, pages, index, device.logicalDpiX(), device.logicalDpiY());
    painter.restore();
  }
  if (!painter.end()) {
    SetError(error, QStringLiteral("Não foi possível concluir a impressão do relatório."));
    return false;
  }
  return true;
}

bool RenderReportPdf(Report& report, QByteArray* pdf, QString* error) {
  pdf->clear();
  QBuffer buffer(pdf);
  buffer.open(QIODevice::WriteOnly);
  QPdfWriter writer(&buffer);
  // Writing at the report's own resolution makes the scale in PaintReportPage 1.
  writer.setResolution(static_cast<int>(kReportDotsPerInch));
  writer.setTitle(report.Title());
  writer.setCreator(QStringLiteral("Validador"));
  QString renderError;
  // An empty buffer after a reported success counts as a failure too.
  if (!RenderReport(report, writer, &renderError) || pdf->isEmpty()) {
    SetError(error, renderError.isEmpty() ? QStringLiteral("Não foi possível gerar o PDF do relatório.")
                                          : renderError);
    return false;
  }
  return true;
}

bool SaveReportPdf(Report& report, const QString& path, QString* error) {
  const QString shownPath = QFileInfo(path).absoluteFilePath();
  QByteArray pdf;
  // A failed render returns before the file is touched; its own message is replaced by one naming
  // the path.
  if (!RenderReportPdf(report, &pdf, nullptr)) {
    SetError(error, QStringLiteral("Não foi possível gravar o arquivo \"%1\".").arg(shownPath));
    return false;
  }
  try {
    platform::ReplaceFileContents(ToPath(path),
                                  std::string_view(pdf.constData(), static_cast<std::size_t>(pdf.size())));
  } catch (const EInOutError& failure) {
    SetError(error, QStringLiteral("Não foi possível gravar o arquivo \"%1\": %2.")
                        .arg(shownPath, QString::fromLatin1(failure.what())));
    return false;
  }
  return true;
}

}  // namespace validador
