#pragma once
// The report's data taken from a check: the values it keeps, the manifest digest and
// the log's lines as the caller shows them. The window and the command line both build
// the report's data here.

#include <QStringList>
#include <cstddef>
#include <string>

#include "report/DadosResultado.h"
#include "validation/check/Carga.h"

namespace validador {

// The most characters of one value the report shows; a longer value is cut there and
// ends in an ellipsis ("…").
inline constexpr std::size_t kShownCharacters = 200;

// The report of the last check of `carga` that ran to its end: its case number (the
// identification file's, else the one typed for it), its algorithm and tally, the contact
// values of the identification file and the manifest digest, all Windows-1252 bytes, as Qt
// text, each value cut to kShownCharacters; the log's lines as given, and whether they
// differ from what the check wrote; today's date and the time.
DadosResultado DadosDaCarga(const Carga& carga, QStringList linhasLog, const std::string& manifestDigest);

}  // namespace validador
