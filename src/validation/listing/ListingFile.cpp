/*
 * Writes the error listing to disk in one of its formats, headed by the delivery's data. Rows come
 * from memory or from the spool, whichever the listing was given; a workbook draws them through a
 * row callback, while the other formats either stream the spool's output or take the whole text
 * built by ListingAs. Each branch replaces the target file through a platform replace helper
 * rather than writing it in place.
 */
#include "validation/listing/ListingFile.h"

#include <chrono>
#include <cstdio>
#include <ctime>

#include "ProgramVersion.h"
#include "platform/Paths.h"
#include "platform/ReplaceFile.h"
#include "validation/listing/ListingSpool.h"

namespace validador {
namespace {

// The local date and time, day first and 24 hours, as Brazil writes them.
std::string NowText() {
  const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
  // localtime_s and localtime_r fill this caller-owned tm instead of a shared buffer; their
  // argument orders differ, hence the two branches.
  std::tm local{};
#ifdef _WIN32
  localtime_s(&local, &now);
#else
  localtime_r(&now, &local);
#endif
  char text[80];
  // tm_mon counts months from 0 and tm_year years since 1900, hence the +1 and +1900; the fixed
  // widths give 19 characters, well inside the buffer.
  std::snprintf(text, sizeof text, "%02d/%02d/%04d %02d:%02d:%02d", local.tm_mday, local.tm_mon + 1,
                local.tm_year + 1900, local.tm_hour, local.tm_min, local.tm_sec);
  return text;
}

}  // namespace

ListingDelivery DatedDelivery(std::string pasta, std::string caso, std::string banco, std::string algoritmo) {
  ListingDelivery delivery;
  delivery.pasta = std::move(pasta);
  delivery.caso = std::move(caso);
  delivery.banco = std::move(banco);
  delivery.algoritmo = std::move(algoritmo);
  // The date and time are taken when the delivery is built, not when the file is written.
  delivery.dataHora = NowText();
  delivery.versao = kProgramVersion;
  return delivery;
}

namespace {

// The rows of a listing held in memory, file by file.
ListingRows RowsInMemory(const ErrorListing& listing) {
  // The callback holds a reference to the listing, so it may run only while that listing lives, as
  // it does inside WriteListingFile's own call.
  return [&listing](const ListingRowTaker& take) {
    for (const FileListing& file : listing.Files()) {
      for (const ListingRow& row : file.rows) take(file.arquivo, row);
    }
  };
}

ListingRows RowsOfSpool(ListingSpool& spool) {
  return [&spool](const ListingRowTaker& take) { spool.ForEachRow(take); };
}

}  // namespace

ListingWritten WriteListingFile(const std::string& path, ListingFormat format, const ErrorListing& listing,
                                const ListingDelivery& delivery) {
  ListingSpool* spool = listing.Spool();
  ListingWritten written;
  if (format == ListingFormat::Workbook) {
    // The row source is chosen once; Files() still supplies each file's counts, which exist even
    // when its rows went to the spool.
    const ListingRows rows = spool != nullptr ? RowsOfSpool(*spool) : RowsInMemory(listing);
    platform::ReplaceFileThroughName(path, [&](const std::string& workName) {
      // The workbook is written to the working name the replace helper supplies, not straight to
      // path.
      written.workbook =
          WriteWorkbook(workName, platform::FolderOf(path), path, rows, listing.Files(), delivery);
    });
  } else if (spool != nullptr) {
    // Spooled text formats stream the spool's output, since a spooled listing's Files() hold no
    // rows for ListingAs to format.
    platform::ReplaceFileWith(
        path, [spool](const std::function<void(std::string_view)>& write) { spool->Produce(write); });
  } else {
    platform::ReplaceFileContents(path, ListingAs(format, listing));
  }
  // Only the workbook branch fills written; the other formats return it default-constructed.
  return written;
}

}  // namespace validador
