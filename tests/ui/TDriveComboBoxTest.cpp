// The drive box's choice of the volume that holds a folder, with POSIX mount points and
// with Windows drive letters as Qt writes them ("C:/").

#include <QTest>

#include "ui/TDriveComboBox.h"

using validador::ui::TDriveComboBox;

class TestDriveRoots : public QObject {
  Q_OBJECT

 private slots:
  void deepestRootThatHoldsTheFolder_data();
  void deepestRootThatHoldsTheFolder();
  void typedPathCleaned_data();
  void typedPathCleaned();
};

void TestDriveRoots::deepestRootThatHoldsTheFolder_data() {
  QTest::addColumn<QString>("folder");
  QTest::addColumn<QStringList>("roots");
  QTest::addColumn<QString>("root");
  // The mount list holds "/media/usb" and "/media/usb2", so a root only holds a folder when it
  // matches whole path parts, not just leading characters.
  const QStringList mounts = {"/", "/media/usb", "/media/usb2"};
  const QStringList drives = {"C:/", "D:/", "//servidor/pasta"};
  QTest::newRow("mount point") << "/media/usb/pasta" << mounts << "/media/usb";
  // "/media/usb2" starts with the text "/media/usb", yet the expected root is "/media/usb2"
  // itself: the deepest root that matches by whole parts wins over a shorter one that only shares
  // characters.
  QTest::newRow("prefix of another mount point") << "/media/usb2" << mounts << "/media/usb2";
  // Only "/" holds "/home/analista", so the file-system root is the answer when no deeper mount
  // point matches.
  QTest::newRow("file system root") << "/home/analista" << mounts << "/";
  QTest::newRow("drive") << "D:/Entregas/Caso 1" << drives << "D:/";
  QTest::newRow("drive root itself") << "C:/" << drives << "C:/";
  // A lower-case drive letter still gives "C:/" as written in the list, so drive letters must
  // compare without regard to case.
  QTest::newRow("drive letter in lower case") << "c:/dados" << drives << "C:/";
  QTest::newRow("network share") << "//servidor/pasta/entrega" << drives << "//servidor/pasta";
  // When no listed root holds the folder, the expected answer is the empty string.
  QTest::newRow("no drive holds it") << "E:/x" << drives << "";
  // "//servidor/pasta2" shares its first characters with the share "//servidor/pasta" but names
  // another share, so nothing holds it.
  QTest::newRow("a name that starts like a share") << "//servidor/pasta2" << drives << "";
}

void TestDriveRoots::deepestRootThatHoldsTheFolder() {
  QFETCH(QString, folder);
  QFETCH(QStringList, roots);
  QFETCH(QString, root);
  // RootOf is static and is called on each row's folder and root list.
  QCOMPARE(TDriveComboBox::RootOf(folder, roots), root);
}

// What is typed, pasted or given on the command line, as the folder list is asked for it.
void TestDriveRoots::typedPathCleaned_data() {
  QTest::addColumn<QString>("typed");
  QTest::addColumn<QString>("path");
  QTest::newRow("as it is") << "C:\\Entregas\\Caso 1"
                            << "C:\\Entregas\\Caso 1";
  // Leading blanks, a trailing newline and the surrounding double quotes are all stripped, leaving
  // the path between them.
  QTest::newRow("blanks and quotes") << "  \"C:\\Entregas\\Caso 1\"\n"
                                     << "C:\\Entregas\\Caso 1";
  // In C++ source, "\\\\?\\" is the four characters \\?\, the long-form prefix; for a drive path
  // the prefix is simply dropped.
  QTest::newRow("long form of a drive path") << "\\\\?\\C:\\Entregas"
                                             << "C:\\Entregas";
  QTest::newRow("long form, Qt's separators") << "//?/D:/Entregas"
                                              << "D:/Entregas";
  QTest::newRow("long form of a share") << "\\\\?\\UNC\\servidor\\entregas\\2024"
                                        << "\\\\servidor\\entregas\\2024";
  // The UNC marker is expected to be recognised in lower case too.
  QTest::newRow("long form of a share, lower case") << "\\\\?\\unc\\srv\\x"
                                                    << "\\\\srv\\x";
  QTest::newRow("share") << "\\\\servidor\\entregas"
                         << "\\\\servidor\\entregas";
  QTest::newRow("a device path is left alone") << "\\\\?\\Volume{1}\\x"
                                               << "\\\\?\\Volume{1}\\x";
  QTest::newRow("POSIX path") << "/home/analista/entrega"
                              << "/home/analista/entrega";
}

void TestDriveRoots::typedPathCleaned() {
  QFETCH(QString, typed);
  QFETCH(QString, path);
  QCOMPARE(TDriveComboBox::CleanedPath(typed), path);
}

QTEST_MAIN(TestDriveRoots)
#include "TDriveComboBoxTest.moc"
