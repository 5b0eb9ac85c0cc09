/*
 * Loads Qt's own "qtbase" catalogue from Qt's translations folder, for the system locale or else
 * Brazilian Portuguese, and installs it on the running application.
 */
#include "app/QtTranslations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

namespace validador::app {

QTranslator* InstallQtTranslations(const QLocale& system) {
  const QString folder = QLibraryInfo::path(QLibraryInfo::TranslationsPath);
  // The translator is parented to the application instance, which must already exist, so an
  // installed translator lives as long as the application.
  auto* translator = new QTranslator(QCoreApplication::instance());
  const QString catalogue = QStringLiteral("qtbase");
  const QString separator = QStringLiteral("_");
  if (translator->load(system, catalogue, separator, folder) ||
      translator->load(QLocale(QLocale::Portuguese, QLocale::Brazil), catalogue, separator, folder)) {
    QCoreApplication::installTranslator(translator);
    return translator;
  }
  // When neither locale loads, the translator is freed and nullptr is returned.
  delete translator;
  return nullptr;
}

}  // namespace validador::app
