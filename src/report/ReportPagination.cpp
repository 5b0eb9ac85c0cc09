/*
 * Lays bands down pages in order, cutting each into slices at its break points. A PageFiller keeps
 * the page being filled and the mm used on it, and opens a new page when the next piece does not
 * fit.
 */
#include "report/ReportPagination.h"

#include <optional>

#include "report/ReportBand.h"

namespace validador {

namespace {

constexpr double kEpsilonMm = 1e-6;

// Fills pages one slice at a time.
class PageFiller {
 public:
  explicit PageFiller(double pageHeightMm) : pageHeightMm_(pageHeightMm) { pages_.emplace_back(); }

  void Place(const ReportBand& band) {
    const std::vector<double> points = band.BreakPoints();
    double from = 0;
    // The epsilon keeps a rounding leftover from producing an empty last slice.
    while (from < band.Height() - kEpsilonMm) {
      std::optional<double> to = FurthestFitting(points, from);
      // When no break point fits the room left, the band moves to a fresh page; an empty page is
      // not given up, which ends the loop.
      if (!to && !PageIsEmpty()) {
        NewPage();
        continue;
      }
      // Nothing fits even on an empty page: take the next piece and let it overflow.
      if (!to) to = NextAfter(points, from);
      pages_.back().slices.push_back({&band, usedMm_, from, *to});
      usedMm_ += *to - from;
      from = *to;
      // The rest of the band continues at the top of a new page.
      if (from < band.Height() - kEpsilonMm) NewPage();
    }
  }

  std::vector<ReportPage> TakePages() { return std::move(pages_); }

 private:
  bool PageIsEmpty() const { return pages_.back().slices.empty(); }

  void NewPage() {
    pages_.emplace_back();
    usedMm_ = 0;
  }

  // Points ascend, so the last match is the furthest that fits: with 10 mm left, from 0 and points
  // 4, 8, 12, it gives 8.
  std::optional<double> FurthestFitting(const std::vector<double>& points, double from) const {
    std::optional<double> furthest;
    for (double point : points) {
      if (point > from + kEpsilonMm && point - from <= pageHeightMm_ - usedMm_ + kEpsilonMm) furthest = point;
    }
    return furthest;
  }

  static double NextAfter(const std::vector<double>& points, double from) {
    for (double point : points) {
      if (point > from + kEpsilonMm) return point;
    }
    return points.back();
  }

  double pageHeightMm_;
  double usedMm_ = 0;
  std::vector<ReportPage> pages_;
};

}  // namespace

std::vector<ReportPage> PaginateBands(const std::vector<const ReportBand*>& bands, double pageHeightMm) {
  PageFiller filler(pageHeightMm);
  for (const ReportBand* band : bands) filler.Place(*band);
  return filler.TakePages();
}

}  // namespace validador
