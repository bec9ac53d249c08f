/*
 * Checks the recent files list that TMruMenu keeps in a menu and in a settings file. AddFile puts
 * a name at the top, the menu items are rebuilt from the list, and choosing an item emits
 * SelectFile and moves that name up. Save and Load carry the list through an INI group whose name
 * ends in the one given to the constructor. Tests compare Captions for what the user sees and
 * Files for the plain names.
 */
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QSettings>
#include <QTemporaryDir>

#include "ui/mru_menu.h"

namespace brenvale {
namespace {

class MruMenuTest : public ::testing::Test {
  protected:
    // The menu already holds an item of its own, so the tests also show that the list leaves it in
    // place.
    MruMenuTest() : menu_("&File"), mru_(&menu_, "BrenvaleMain") { menu_.addAction("E&xit"); }

    QStringList Captions() const {
        QStringList captions;
        for (QAction* action : menu_.actions()) {
            captions.append(action->isSeparator() ? "-" : action->text());
        }
        return captions;
    }

    QString SettingsFile() const { return dir_.filePath("brenvale.INI"); }

    QTemporaryDir dir_;
    // Declared before mru_, which is given its address: members are built in this order and
    // destroyed in reverse, so the menu outlives the list.
    QMenu menu_;
    TMruMenu mru_;
};

TEST_F(MruMenuTest, KeepsTheSixNewestNewestFirst) {
    EXPECT_EQ(Captions(), QStringList({"E&xit"}));  // no separator without files
    // Seven names for six places: f1, the oldest, falls out.
    for (int i = 1; i <= 7; ++i) {
        mru_.AddFile(QString("/p/f%1.brv").arg(i));
    }
    EXPECT_EQ(Captions(), QStringList({"E&xit", "-", "&1 /p/f7.brv", "&2 /p/f6.brv", "&3 /p/f5.brv",
                                       "&4 /p/f4.brv", "&5 /p/f3.brv", "&6 /p/f2.brv"}));
    mru_.AddFile("/p/f5.brv");  // item 3 moves to the top, items 1 and 2 shift down
    EXPECT_EQ(mru_.Files(), QStringList({"/p/f5.brv", "/p/f7.brv", "/p/f6.brv", "/p/f4.brv",
                                         "/p/f3.brv", "/p/f2.brv"}));
}

TEST_F(MruMenuTest, ChoosingAnItemReportsItAndMovesItToTheTop) {
    mru_.AddFile("/p/a.brv");
    mru_.AddFile("/p/b & c.brv");
    QStringList chosen;
    QObject::connect(&mru_, &TMruMenu::SelectFile,
                     [&chosen](const QString& name) { chosen.append(name); });
    EXPECT_EQ(Captions().last(), "&2 /p/a.brv");
    // Index 0 is "E&xit" and 1 the separator, so 2 is the first file. The ampersand is doubled
    // because a menu takes a single one as a shortcut mark; Files keeps the name as given.
    EXPECT_EQ(Captions()[2], "&1 /p/b && c.brv");
    menu_.actions().last()->trigger();
    EXPECT_EQ(chosen, QStringList({"/p/a.brv"}));
    EXPECT_EQ(mru_.Files(), QStringList({"/p/a.brv", "/p/b & c.brv"}));
}

TEST_F(MruMenuTest, SavesAndLoadsCountAndFileKeys) {
    mru_.AddFile("/p/old.brv");
    mru_.AddFile("/p/new.brv");
    ASSERT_TRUE(mru_.Save(SettingsFile()));
    QFile file(SettingsFile());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // Read as plain text, so the key names themselves are checked and not just that Load
    // understands Save.
    const QString text = QString::fromUtf8(file.readAll());
    EXPECT_TRUE(text.contains("[History_Files_BrenvaleMain]")) << text.toStdString();
    EXPECT_TRUE(text.contains("Count=2")) << text.toStdString();
    EXPECT_TRUE(text.contains("File_0=/p/new.brv")) << text.toStdString();
    EXPECT_TRUE(text.contains("File_1=/p/old.brv")) << text.toStdString();

    QMenu other("&File");
    TMruMenu loaded(&other, "BrenvaleMain");
    loaded.Load(SettingsFile());
    EXPECT_EQ(loaded.Files(), QStringList({"/p/new.brv", "/p/old.brv"}));
}

TEST_F(MruMenuTest, ReadsOnlyAsManyFilesAsCountSays) {
    {
        // The inner block ends the life of this object before Load, and QSettings writes its
        // pending values when destroyed.
        QSettings settings(SettingsFile(), QSettings::IniFormat);
        settings.beginGroup("History_Files_BrenvaleMain");
        for (int i = 0; i < 6; ++i) {
            settings.setValue("File_" + QString::number(i), QString("/p/%1.brv").arg(i));
        }
        settings.setValue("Count", 2);
    }
    mru_.Load(SettingsFile());
    EXPECT_EQ(mru_.Files(), QStringList({"/p/0.brv", "/p/1.brv"}));
    // Saving the shorter list leaves the higher keys alone; they stay ignored.
    ASSERT_TRUE(mru_.Save(SettingsFile()));
    QSettings settings(SettingsFile(), QSettings::IniFormat);
    EXPECT_EQ(settings.value("History_Files_BrenvaleMain/File_5").toString(), "/p/5.brv");
}

TEST_F(MruMenuTest, MissingSettingsFileGivesAnEmptyMenu) {
    mru_.Load(dir_.filePath("none.INI"));
    EXPECT_TRUE(mru_.Files().isEmpty());
    EXPECT_EQ(Captions(), QStringList({"E&xit"}));
}

}  // namespace
}  // namespace brenvale
