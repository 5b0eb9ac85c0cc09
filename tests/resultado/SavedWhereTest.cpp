// The words a save ends with: the full folder and the name, and the warning when the file
// went to another folder than the one proposed.

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QString>
#include <filesystem>

#include "qttexts/SavedWhere.h"
#include "support/TempDir.h"

namespace validador {
namespace {

QString Q(const std::filesystem::path& path) { return QString::fromStdString(path.string()); }

class SavedWhereTest : public ::testing::Test {
 protected:
  testsupport::TempDir dir;
  QString proposed = Q(dir.Path() / "entrega");
  QString other = Q(dir.Path() / "outra");
  void SetUp() override {
    ASSERT_TRUE(QDir().mkpath(proposed));
    ASSERT_TRUE(QDir().mkpath(other));
  }
};

TEST_F(SavedWhereTest, InTheProposedFolderNamesTheFolderAndTheFile) {
  const SavedWhere where = SavedWhereOf(proposed + "/Log-2024.txt", proposed);
  EXPECT_FALSE(where.elsewhere);
  EXPECT_EQ(where.folder, QDir::toNativeSeparators(proposed));
  EXPECT_EQ(where.name, QStringLiteral("Log-2024.txt"));
  EXPECT_EQ(SavedText(QStringLiteral("Log gravado"), where), QStringLiteral("Log gravado na pasta ") +
                                                                 QDir::toNativeSeparators(proposed) +
                                                                 QStringLiteral(" como Log-2024.txt."));
}

TEST_F(SavedWhereTest, ElsewhereSaysSoNamingTheProposedFolder) {
  const SavedWhere where = SavedWhereOf(other + "/Resultado.pdf", proposed);
  EXPECT_TRUE(where.elsewhere);
  EXPECT_EQ(SavedText(QStringLiteral("PDF gravado"), where),
            QStringLiteral("PDF gravado na pasta ") + QDir::toNativeSeparators(other) +
                QStringLiteral(" como Resultado.pdf.\nAtenção: não é a pasta proposta (") +
                QDir::toNativeSeparators(proposed) + QStringLiteral(")."));
}

// The same folder written otherwise is the same folder: through a link, with "..", with the
// system's separators, with a trailing separator.
TEST_F(SavedWhereTest, SameFolderWrittenOtherwiseIsNotElsewhere) {
  EXPECT_FALSE(SavedWhereOf(other + "/../entrega/x.csv", proposed).elsewhere);
  EXPECT_FALSE(SavedWhereOf(proposed + "/x.csv", QDir::toNativeSeparators(proposed) + "/").elsewhere);
#ifndef Q_OS_WIN
  const QString link = Q(dir.Path() / "atalho");
  ASSERT_TRUE(QFile::link(proposed, link));
  EXPECT_FALSE(SavedWhereOf(link + "/x.csv", proposed).elsewhere);
#endif
}

TEST_F(SavedWhereTest, NoProposalNoWarning) {
  const SavedWhere where = SavedWhereOf(other + "/x.csv", QString());
  EXPECT_FALSE(where.elsewhere);
  EXPECT_EQ(SavedText(QStringLiteral("Lista de erros gravada"), where).count(QLatin1Char('\n')), 0);
}

}  // namespace
}  // namespace validador
