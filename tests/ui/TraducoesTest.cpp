// Qt's own texts in the program's language: the translation for the system's language,
// Brazilian Portuguese when that language has none installed.

#include <QDialogButtonBox>
#include <QPushButton>
#include <QTest>
#include <QTranslator>

#include "app/QtTranslations.h"

// Each row installs Qt's translations for one system language and checks two of Qt's own texts. It
// then removes the translator and checks that English comes back.
class TestTraducoes : public QObject {
  Q_OBJECT

 private slots:
  void qtTextsFollowTheSystemOrPortuguese_data();
  void qtTextsFollowTheSystemOrPortuguese();
};

// The columns are the system language, the Cancel button's text and the text of the "&Copy" menu
// entry. Portugal, "C" and a language with no installed translation all expect the Brazilian
// texts, while German expects German.
void TestTraducoes::qtTextsFollowTheSystemOrPortuguese_data() {
  QTest::addColumn<QString>("system");
  QTest::addColumn<QString>("cancel");
  QTest::addColumn<QString>("copyInMenu");
  QTest::newRow("português do Brasil") << "pt_BR"
                                       << "Cancelar"
                                       << "&Copiar";
  QTest::newRow("português de Portugal: sem tradução própria") << "pt_PT"
                                                               << "Cancelar"
                                                               << "&Copiar";
  QTest::newRow("C, sem idioma") << "C"
                                 << "Cancelar"
                                 << "&Copiar";
  QTest::newRow("alemão instalado") << "de_DE"
                                    << "Abbrechen"
                                    << "&Kopieren";
  QTest::newRow("klingon, sem tradução") << "tlh"
                                         << "Cancelar"
                                         << "&Copiar";
}

void TestTraducoes::qtTextsFollowTheSystemOrPortuguese() {
  QFETCH(QString, system);
  QFETCH(QString, cancel);
  QFETCH(QString, copyInMenu);

  // The returned translator belongs to the caller, which must remove it from the application and
  // delete it, as the end of this test does.
  QTranslator* installed = validador::app::InstallQtTranslations(QLocale(system));

  QVERIFY(installed != nullptr);
  QDialogButtonBox buttons(QDialogButtonBox::Cancel);
  QCOMPARE(buttons.button(QDialogButtonBox::Cancel)->text(), cancel);
  QCOMPARE(QCoreApplication::translate("QWidgetTextControl", "&Copy"), copyInMenu);
  // Dropping the translator before the last check shows that the texts came from it. It also keeps
  // one row's translator from leaking into the next row.
  QCoreApplication::removeTranslator(installed);
  delete installed;
  QCOMPARE(QDialogButtonBox(QDialogButtonBox::Cancel).button(QDialogButtonBox::Cancel)->text(),
           QStringLiteral("Cancel"));
}

QTEST_MAIN(TestTraducoes)
#include "TraducoesTest.moc"
