/*
 * Keeps a report's bands and page settings. Prepare orders the bands as title, detail, summary,
 * prepares each one and hands them to the paginator with the height a page leaves for them.
 */
#include "report/Report.h"

#include <QPageSize>
#include <array>

namespace validador {

Report::Report(QString title) : title_(std::move(title)) {}

QPageLayout Report::PageLayout() const {
  QPageLayout layout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(), QPageLayout::Millimeter);
  layout.setMode(QPageLayout::FullPageMode);
  return layout;
}

double Report::PrintableHeight() const {
  // E.g. A4's 297 mm less 10 mm top and 10 mm bottom gives 277 mm.
  return PageLayout().fullRect(QPageLayout::Millimeter).height() - pageSetup_.marginsMm.top() -
         pageSetup_.marginsMm.bottom();
}

// With a 5 mm footer, 272 mm remain for the bands.
double Report::BodyHeight() const { return PrintableHeight() - (pageFooter_ ? pageFooter_->Height() : 0.0); }

ReportBand& Report::AddBand(QString name, ReportBandKind kind, double heightMm) {
  // Each band takes the page setup's width.
  bands_.push_back(std::make_unique<ReportBand>(std::move(name), kind, heightMm, pageSetup_.bandWidthMm));
  return *bands_.back();
}

std::vector<ReportBand*> Report::BandsInPrintOrder() const {
  std::vector<ReportBand*> ordered;
  // Bands of one kind keep the order they were added in; bands of any other kind are left out.
  for (ReportBandKind kind :
       std::array{ReportBandKind::Title, ReportBandKind::Detail, ReportBandKind::Summary}) {
    for (const auto& band : bands_) {
      if (band->Kind() == kind) ordered.push_back(band.get());
    }
  }
  return ordered;
}

std::vector<ReportPage> Report::Prepare() {
  const std::vector<ReportBand*> ordered = BandsInPrintOrder();
  // Every band is prepared before pagination, because preparing decides how far each band grows.
  for (ReportBand* band : ordered) band->Prepare();
  return PaginateBands({ordered.begin(), ordered.end()}, BodyHeight());
}

}  // namespace validador
