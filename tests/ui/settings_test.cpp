/*
 * Checks where the program finds its help pages and settings file, what it reads from that file,
 * and how the report's time stamp is written. The file tests build their own temporary folders and
 * pass the paths in, so they do not touch the user's settings. Most of them start without a file
 * to see the default and then write one to see it overridden.
 */
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QMenu>
#include <QTemporaryDir>

#include "engine/report_header.h"
#include "ui/mru_menu.h"
#include "ui/program_place.h"
#include "ui/report_time_stamp.h"
#include "ui/settings.h"

namespace brenvale {
namespace {

// An ASSERT returns only from this helper, which must therefore be void; the calling test goes on.
// The file is closed on return, so its bytes are written out before the caller reads them.
void WriteFile(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

// The folders are added one at a time, so each check sees one more candidate: none, the installed
// pages, then both, where the folder beside the program wins.
TEST(ProgramPlaceTest, HelpBesideTheProgramElseInstalledBesideItsBinFolder) {
    QTemporaryDir prefix;
    QDir(prefix.path()).mkpath("bin");
    const QString bin = prefix.filePath("bin");
    // Neither: the folder beside the program, where a build puts the pages.
    EXPECT_EQ(ChooseHelpFolder(bin), bin + "/help/");
    QDir(prefix.path()).mkpath("share/brenvale/help");
    EXPECT_EQ(ChooseHelpFolder(bin), prefix.filePath("share/brenvale/help") + "/");
    QDir(prefix.path()).mkpath("bin/help");
    // A trailing slash on the program's folder must not end up doubled in the result.
    EXPECT_EQ(ChooseHelpFolder(bin + "/"), bin + "/help/");
}

TEST(SettingsFileTest, LivesBesideTheProgramWhenThatFolderIsWritable) {
    QTemporaryDir program;
    QTemporaryDir user;
    EXPECT_EQ(ChooseSettingsFile(program.path(), program.filePath("brenvale"), user.path()),
              program.filePath("brenvale.INI"));
    // Only the base name comes from the program's path: /x/ is ignored in favour of the folder
    // given first, and .exe is replaced by .INI.
    EXPECT_EQ(ChooseSettingsFile(program.path(), "/x/brenvale.exe", user.path()),
              program.filePath("brenvale.INI"));
}

TEST(SettingsFileTest, MovesToTheUserFolderWhenTheProgramFolderCannotBeWritten) {
    QTemporaryDir user;
    EXPECT_EQ(ChooseSettingsFile("/no/such/folder", "/no/such/folder/brenvale", user.path()),
              user.filePath("brenvale.INI"));
    // The superuser can write to a folder whatever its permission bits say, so the check below
    // would fail for that user.
    if (geteuid() == 0) {
        GTEST_SKIP() << "permissions do not bind the superuser";
    }
    QTemporaryDir program;
    ASSERT_TRUE(QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::ExeOwner));
    EXPECT_EQ(ChooseSettingsFile(program.path(), program.filePath("brenvale"), user.path()),
              user.filePath("brenvale.INI"));
    // Gives the owner write permission again before QTemporaryDir removes the folder.
    QFile::setPermissions(program.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

TEST(SettingsTest, ExternalKeyAsksTheDisclaimerOnlyForTrueInAnyCase) {
    QTemporaryDir dir;
    const QString file = dir.filePath("brenvale.INI");
    EXPECT_EQ(ExternalSetting(file), "false");  // no settings file
    const struct {
        const char* value;
        bool asks;
    } cases[] = {{"true", true},   {"True", true}, {"TRUE", true}, {"yes", false},
                 {"false", false}, {"1", false},   {"", false}};
    for (const auto& c : cases) {
        // Opening with WriteOnly truncates the file, so each case sees only its own value.
        WriteFile(file, QByteArray("[Brenvale_External]\nExternal=") + c.value + "\n");
        EXPECT_EQ(DisclaimerRequired(ExternalSetting(file)), c.asks) << c.value;
    }
}

TEST(SettingsTest, OrganisationComesFromTheReportSection) {
    QTemporaryDir dir;
    const QString file = dir.filePath("brenvale.INI");
    EXPECT_EQ(OrganisationSetting(file), DefaultOrganisation);
    // The comma belongs to the name: the text must come back whole, both unquoted here and quoted
    // below.
    WriteFile(file, "[Brenvale_Report]\nOrganisation=Coastal Works, Bridge Unit\n");
    EXPECT_EQ(OrganisationSetting(file), "Coastal Works, Bridge Unit");
    WriteFile(file, "[Brenvale_Report]\nOrganisation=\"Harbour & Road, Ltd\"\n");
    EXPECT_EQ(OrganisationSetting(file), "Harbour & Road, Ltd");
}

// A FIFO, a folder or a device in the settings file's place is neither read nor written (a FIFO
// would hold the start-up and the end forever): the defaults hold.
TEST(SettingsTest, OnlyARegularFileIsRead) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("brenvale.INI");
    ASSERT_EQ(::mkfifo(fifo.toLocal8Bit().constData(), 0600), 0);
    // Each of the three can trap a plain read in its own way; /dev/zero, for one, never reaches an
    // end.
    for (const QString& file : {fifo, dir.path(), QString("/dev/zero")}) {
        EXPECT_EQ(ExternalSetting(file), "false") << file.toStdString();
        EXPECT_EQ(OrganisationSetting(file), DefaultOrganisation) << file.toStdString();
        QMenu menu;
        TMruMenu recent(&menu, "BrenvaleMain");
        recent.Load(file);
        EXPECT_TRUE(recent.Files().isEmpty());
        recent.AddFile("/somewhere/a.brv");
        // Saving has to report failure and return; opening a FIFO for writing would wait for a
        // reader.
        EXPECT_FALSE(recent.Save(file));
        EXPECT_TRUE(ViewSetting(file, "TablePreviews"));
        // Nothing is returned to check here; the test passes this line by not hanging.
        SaveViewSetting(file, "TablePreviews", false);
    }
}

TEST(ReportTimeStampTest, ShortDateAndLongTimeOfTheLocale) {
    const QDateTime when(QDate(2024, 3, 7), QTime(14, 5, 9));
    const QLocale locale(QLocale::German, QLocale::Germany);
    const std::string stamp = ReportTimeStamp(when, locale);
    // rfind with position 0 tests for a prefix. The date is taken from the same locale and not
    // spelled out, since Qt's locale data may differ between versions.
    EXPECT_EQ(stamp.rfind(locale.toString(when.date(), QLocale::ShortFormat).toStdString(), 0), 0u);
    // Searched for anywhere in the stamp, because a long time format may add a time zone after the
    // seconds.
    EXPECT_NE(stamp.find("14:05:09"), std::string::npos) << stamp;
}

}  // namespace
}  // namespace brenvale
