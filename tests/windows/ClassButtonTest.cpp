/*
 * Tests the eight class buttons of the main window and the class windows they show. A button
 * command copies the base folder's field into its window, shows the window and disables the
 * button; closing the window takes its fields in, and Esc or the close box enables the button
 * again. Commands are sent straight to the windows, so each test checks window visibility and
 * button state afterwards.
 */
#include "tests/windows/Support.h"

namespace {

class ClassButtonTest : public ProgramTest {
protected:
    // Shown in its field, for the button's data exchange to take in.
    void SetBaseFolder(const char* folder) { SetItemText(MainWindow(), IDC_BASE_FOLDER, folder); }
    // Button number n has the id IDC_CLASS_BUTTON_BASE + n, so numbers 1 to kClassCount map onto
    // the buttons in order.
    bool ButtonEnabled(int number) { return ::IsWindowEnabled(MainItem(IDC_CLASS_BUTTON_BASE + number)) != FALSE; }
    bool Shown(int number) { return ::IsWindowVisible(ClassWindow(number)) != FALSE; }
};

TEST_F(ClassButtonTest, ButtonShowsItsWindowWithTheBaseFolderAndDisablesItself)
{
    SetBaseFolder("C:\\sorted");
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 3);
    EXPECT_TRUE(Shown(3));
    EXPECT_FALSE(ButtonEnabled(3));
    EXPECT_EQ(Main().ClassWindow(3).GetFolder(), "C:\\sorted");
    EXPECT_EQ("C:\\sorted", ItemText(ClassWindow(3), IDC_CLASS_FOLDER));
    for (int other = 1; other <= kClassCount; ++other) {
        if (other != 3) {
            EXPECT_FALSE(Shown(other)) << other;
            EXPECT_TRUE(ButtonEnabled(other)) << other;
        }
    }
}

TEST_F(ClassButtonTest, EachButtonShowsItsOwnWindow)
{
    for (int number = 1; number <= kClassCount; ++number) {
        Command(MainWindow(), IDC_CLASS_BUTTON_BASE + number);
        // Windows shown by earlier buttons stay up: after button n, exactly windows 1 to n are
        // visible.
        for (int other = 1; other <= kClassCount; ++other)
            EXPECT_EQ(other <= number, Shown(other)) << "button " << number << ", window " << other;
    }
}

// The ids on either side of the buttons (the base itself and the base
// folder's field) are no class buttons: their commands show nothing.
TEST_F(ClassButtonTest, CommandsBesideTheButtonsShowNoWindow)
{
    const int ids[] = {IDC_CLASS_BUTTON_BASE, IDC_CLASS_BUTTON8 + 1};
    for (int id : ids)
        Command(MainWindow(), id);
    for (int number = 1; number <= kClassCount; ++number) {
        EXPECT_FALSE(Shown(number)) << number;
        EXPECT_TRUE(ButtonEnabled(number)) << number;
    }
}

// A button's command is its click (notification 0) or an accelerator
// (notification 1 with no control); its other notifications show nothing.
struct ButtonMessageCase {
    const char* what;
    WORD notification;
    bool fromButton;
    bool shows;
};

class ClassButtonMessageTest : public ClassButtonTest, public testing::WithParamInterface<ButtonMessageCase> {};

TEST_P(ClassButtonMessageTest, OnlyACommandShowsTheWindow)
{
    const ButtonMessageCase& c = GetParam();
    // Button 8 is used; together with the notification code, whether lParam holds the button's
    // handle or zero decides whether the message counts as a command.
    HWND button = MainItem(IDC_CLASS_BUTTON8);
    ::SendMessageA(MainWindow(), WM_COMMAND, MAKEWPARAM(IDC_CLASS_BUTTON8, c.notification),
                   c.fromButton ? reinterpret_cast<LPARAM>(button) : 0);
    EXPECT_EQ(c.shows, Shown(8));
    // A shown window always goes with a disabled button, so the two expectations move together.
    EXPECT_EQ(!c.shows, ButtonEnabled(8));
}

INSTANTIATE_TEST_SUITE_P(
    Notifications, ClassButtonMessageTest,
    testing::Values(ButtonMessageCase{"Click", BN_CLICKED, true, true},
                    ButtonMessageCase{"Accelerator", 1, false, true},
                    ButtonMessageCase{"NotificationOneFromTheButton", 1, true, false},
                    ButtonMessageCase{"FocusNotification", BN_SETFOCUS, true, false}),
    [](const testing::TestParamInfo<ButtonMessageCase>& info) { return std::string(info.param.what); });

TEST_F(ClassButtonTest, ShowingReplacesTypedTextAndAChosenFolder)
{
    // The stored name and folder differ from what the window shows, and the base folder is empty,
    // so the result tells which source each field was filled from.
    Main().ClassWindow(2).SetName("stored");
    Main().ClassWindow(2).SetFolder("C:\\chosen");
    SetItemText(ClassWindow(2), IDC_CLASS_NAME, "typed but not taken");
    SetBaseFolder("");
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 2);
    EXPECT_EQ("stored", ItemText(ClassWindow(2), IDC_CLASS_NAME));
    EXPECT_EQ("", ItemText(ClassWindow(2), IDC_CLASS_FOLDER));
    // The chosen folder is overwritten in the stored value too, not only in the field.
    EXPECT_EQ(Main().ClassWindow(2).GetFolder(), "");
}

TEST_F(ClassButtonTest, OpenAllShowsEveryWindowAndCloseAllHidesThemWithButtonsDisabled)
{
    SetBaseFolder("D:\\base");
    Command(MainWindow(), ID_OPEN_ALL);
    for (int number = 1; number <= kClassCount; ++number) {
        EXPECT_TRUE(Shown(number)) << number;
        EXPECT_FALSE(ButtonEnabled(number)) << number;
        EXPECT_EQ("D:\\base", ItemText(ClassWindow(number), IDC_CLASS_FOLDER)) << number;
    }
    // Changing the base field before Close All shows that closing takes the current base folder
    // into every window's stored folder.
    SetBaseFolder("E:\\other");
    Command(MainWindow(), ID_CLOSE_ALL);
    for (int number = 1; number <= kClassCount; ++number) {
        EXPECT_FALSE(Shown(number)) << number;
        // Unlike Esc, Close All leaves every button disabled.
        EXPECT_FALSE(ButtonEnabled(number)) << number;
        EXPECT_EQ(Main().ClassWindow(number).GetFolder(), "E:\\other") << number;
    }
}

// Closing (Esc, the close box) takes the fields in, hides the window and
// enables its button again; Enter takes them in and hides it, but leaves the
// button disabled.
struct CloseCase {
    const char* how;
    int command;
    bool buttonEnabledAfter;
};

class ClassWindowCloseTest : public ClassButtonTest, public testing::WithParamInterface<CloseCase> {};

TEST_P(ClassWindowCloseTest, HidesAndTakesTheFieldsIn)
{
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 5);
    ASSERT_TRUE(Shown(5));
    // Leading and trailing spaces check that taking the field in keeps the text as typed.
    SetItemText(ClassWindow(5), IDC_CLASS_NAME, "  photos ");
    Command(ClassWindow(5), GetParam().command);
    PumpPending();
    EXPECT_FALSE(Shown(5));
    // Closing only hides the window; it still exists, so its stored values survive.
    EXPECT_TRUE(::IsWindow(ClassWindow(5)));
    EXPECT_EQ(GetParam().buttonEnabledAfter, ButtonEnabled(5));
    EXPECT_EQ(Main().ClassWindow(5).GetName(), "  photos ");  // untrimmed
}

INSTANTIATE_TEST_SUITE_P(Ways, ClassWindowCloseTest,
                         testing::Values(CloseCase{"Esc", IDCANCEL, true}, CloseCase{"Enter", IDOK, false}),
                         [](const testing::TestParamInfo<CloseCase>& info) { return std::string(info.param.how); });

TEST_F(ClassButtonTest, CloseBoxHidesTheWindowAndEnablesItsButton)
{
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 1);
    ::SendMessageA(ClassWindow(1), WM_SYSCOMMAND, SC_CLOSE, 0);
    PumpPending();
    EXPECT_FALSE(Shown(1));
    EXPECT_TRUE(ButtonEnabled(1));
}

TEST_F(ClassButtonTest, EnableClassButtonAcceptsOnlyClassNumbers)
{
    // Zero, nine and a negative number lie outside 1 to 8, and 1006 is refused as well.
    const int numbers[] = {0, 9, -1, 1006};
    for (int number : numbers)
        EXPECT_FALSE(Main().EnableClassButton(number, FALSE)) << number;
    // Refused numbers return FALSE, while 8 returns TRUE and really changes button 8's state.
    EXPECT_TRUE(Main().EnableClassButton(8, FALSE));
    EXPECT_FALSE(ButtonEnabled(8));
    EXPECT_TRUE(Main().EnableClassButton(8, TRUE));
    EXPECT_TRUE(ButtonEnabled(8));
}

TEST_F(ClassButtonTest, AClassWindowNumberedOutsideOneToEightEnablesNoButtonWhenClosed)
{
    Command(MainWindow(), IDC_CLASS_BUTTON_BASE + 4);
    // Renumbering the shown window means closing it names no button, so button 4 stays disabled
    // while the other buttons stay enabled.
    Main().ClassWindow(4).SetNumber(9);
    Command(ClassWindow(4), IDCANCEL);
    EXPECT_FALSE(Shown(4));
    for (int number = 1; number <= kClassCount; ++number)
        EXPECT_EQ(number != 4, ButtonEnabled(number)) << number;
}

TEST_F(ClassButtonTest, EnterInTheMainWindowKeepsItOpen)
{
    // Enter is an IDOK command here; the main window must still be up once pending messages are
    // handled.
    Command(MainWindow(), IDOK);
    PumpPending();
    EXPECT_TRUE(::IsWindowVisible(MainWindow()));
}

}  // namespace
