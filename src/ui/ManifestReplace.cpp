#include "ui/ManifestReplace.h"

#include <QMessageBox>
#include <QPushButton>

#include "branding/Branding.h"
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
  return QStringLiteral("O HASHV.txt da pasta tem %1; o novo terá %2.\n"
                        "Substituir o HASHV.txt existente?")
      .arg(Lines(oldLines), Lines(newLines));
}

bool AskToReplaceWithMessageBox(QWidget* parent, qsizetype oldLines, qsizetype newLines) {
  QMessageBox box(QMessageBox::Warning, ProgramTitle(), ShrinkingManifestQuestion(oldLines, newLines),
                  QMessageBox::NoButton, parent);
  QPushButton* replace = box.addButton(QStringLiteral("Substituir"), QMessageBox::AcceptRole);
  QPushButton* keep = box.addButton(QStringLiteral("Não substituir"), QMessageBox::RejectRole);
  box.setDefaultButton(keep);
  box.setEscapeButton(keep);
  box.exec();
  return box.clickedButton() == replace;
}

}  // namespace validador::ui
