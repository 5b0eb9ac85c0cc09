#include "ui/ManifestReplace.h"

#include "ui/MessageBoxes.h"
#include "validation/manifest/ManifestLines.h"

namespace validador::ui {
namespace {

// A count past the most a manifest of the program holds stands for "more than that".
QString Lines(qsizetype count) {
  if (count > kManifestLinesMost) return QStringLiteral("mais de %1 linhas").arg(kManifestLinesMost);
  return count == 1 ? QStringLiteral("1 linha") : QStringLiteral("%1 linhas").arg(count);
}

}  // namespace

QString ShrinkingManifestQuestion(qsizetype oldLines, qsizetype newLines) {
  return QStringLiteral(
             "O HASHV.txt da pasta tem %1; o novo terá %2.\n"
             "Substituir o HASHV.txt existente?")
      .arg(Lines(oldLines), Lines(newLines));
}

bool AskToReplaceWithMessageBox(QWidget* parent, qsizetype oldLines, qsizetype newLines) {
  return AskActOrKeep(parent, QMessageBox::Warning, ShrinkingManifestQuestion(oldLines, newLines),
                      QStringLiteral("Substituir"), QStringLiteral("Não substituir"));
}

}  // namespace validador::ui
