// A window variable whose window is made at its first use: made once, on the main thread, as the
// application makes its forms; failures shown once while the message loop goes on.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <thread>
#include <vector>

#include "platform/Application.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/MainThread.h"

namespace {

// The counters are static, so they outlive the windows and carry over from test to test; a test
// that expects exact counts sets them to zero first.
struct Plain_Window : plat::Form {
    Plain_Window() {
        SetCaption("plain");
        ++Made;
    }
    void FormCreate() override { ++Handled; }
    static inline int Made = 0;
    static inline int Handled = 0;
};
// The string names the variable in failure messages: the worker thread test below matches "window
// Plain" in one.
plat::Lazy_Form<Plain_Window> Plain{"Plain"};

struct Inner_Window : plat::Form {};
plat::Lazy_Form<Inner_Window> Inner{"Inner"};

// Its construction reaches another window not made yet.
struct Outer_Window : plat::Form {
    Outer_Window() { SetCaption("beside " + Inner->Caption()); }
};
plat::Lazy_Form<Outer_Window> Outer{"Outer"};

struct Self_Window;
// Declared ahead of its definition because the constructor of Self_Window names it.
extern plat::Lazy_Form<Self_Window> Self;
// Its construction reaches itself.
struct Self_Window : plat::Form {
    // The use of Self throws here, so SetCaption is not reached and the constructor ends by the
    // exception.
    Self_Window() { SetCaption(Self->Caption()); }
};
plat::Lazy_Form<Self_Window> Self{"Self"};

struct Broken_Window : plat::Form {
    Broken_Window() {
        // Counted before the throw, so that failed constructions are counted too.
        ++Tries;
        throw std::runtime_error("broken window");
    }
    static inline int Tries = 0;
};
plat::Lazy_Form<Broken_Window> Broken{"Broken"};

// Its construction reaches a window whose construction fails.
struct Beside_Broken_Window : plat::Form {
    // The arrow makes the window first, and that throws, so Show is not reached and this
    // construction fails as well.
    Beside_Broken_Window() { Broken->Show(); }
};
plat::Lazy_Form<Beside_Broken_Window> Beside_Broken{"Beside_Broken"};

class LazyForm : public ::testing::Test {
  protected:
    void SetUp() override {
        // The handler holds this fixture, while the application outlives it; TearDown must
        // therefore clear it.
        app.OnException = [this](const std::string& m) { shown.push_back(m); };
        // The application's list of forms is shared by the whole process, so the tests count from
        // its size at their start.
        formsBefore = app.Forms().size();
        plat::Lazy_Form_Base::ResetCreatedList();
    }
    void TearDown() override {
        app.OnException = nullptr;
        plat::Lazy_Form_Base::SetAfterCreation(nullptr);
        // The window variables are globals, so what a test armed or made would reach the next one.
        // Existing() is used because get() would make a window that is merely due. Forget() is
        // also called where no window was made, as a test may leave its variable armed. The list's
        // type is spelled out because the addresses are of different types and share only their
        // base.
        for (plat::Lazy_Form_Base* w : std::initializer_list<plat::Lazy_Form_Base*>{
                 &Plain, &Inner, &Outer, &Self, &Broken, &Beside_Broken}) {
            if (plat::Form* f = w->Existing()) app.Release(f);
            w->Forget();
        }
    }
    std::size_t Made_Since() const { return app.Forms().size() - formsBefore; }

    plat::Application& app = plat::Application::Instance();
    std::vector<std::string> shown;
    std::size_t formsBefore = 0;
};

TEST_F(LazyForm, NotDueIsNoWindowAndMakesNone) {
    EXPECT_FALSE(Plain);
    EXPECT_TRUE(Plain == nullptr);
    EXPECT_EQ(Plain.get(), nullptr);
    EXPECT_EQ(Made_Since(), 0u);
}

TEST_F(LazyForm, DueCountsAsExistingAndIsMadeAtItsFirstUseOnce) {
    Plain_Window::Made = Plain_Window::Handled = 0;
    Plain.Arm();
    EXPECT_TRUE(Plain);
    EXPECT_FALSE(Plain == nullptr);
    EXPECT_FALSE(Plain.Created());
    EXPECT_EQ(Plain_Window::Made, 0);
    EXPECT_EQ(Made_Since(), 0u);

    EXPECT_EQ(Plain->Caption(), "plain");
    EXPECT_EQ(Plain_Window::Made, 1);
    EXPECT_EQ(Plain_Window::Handled, 1);  // its creation handler, as CreateForm runs it
    ASSERT_EQ(Made_Since(), 1u);
    EXPECT_EQ(app.Forms().back(), Plain.existing());

    // Later uses, as a pointer too, are the same window.
    plat::Form* asForm = Plain;
    Plain_Window* asWindow = Plain;
    EXPECT_EQ(asForm, app.Forms().back());
    EXPECT_EQ(asWindow, Plain.existing());
    EXPECT_TRUE(Plain == asWindow);
    EXPECT_TRUE(Plain == asForm);
    EXPECT_EQ(Plain_Window::Made, 1);
    EXPECT_EQ(Made_Since(), 1u);
    EXPECT_EQ(plat::Lazy_Form_Base::CreatedList().size(), 1u);

    // Forgotten once the window is gone.
    app.Release(Plain.existing());
    // Setting the variable to null also ends its being due: the get() below returns null instead
    // of making a second window, and Made stays at 1.
    Plain = nullptr;
    EXPECT_FALSE(Plain);
    EXPECT_EQ(Plain.get(), nullptr);
    EXPECT_EQ(Plain_Window::Made, 1);
}

TEST_F(LazyForm, TestingWhetherTheWindowIsThereMakesNone) {
    int there = 0;
    if (Plain) ++there;
    EXPECT_EQ(there, 0);
    Plain.Arm();
    if (Plain) ++there;
    // Adds 10 so that a wrong answer cannot pass unnoticed: the count goes 0, 1, 2 when the tests
    // agree, but would end at 11 if an armed variable also tested as absent.
    if (!Plain) there += 10;
    if (Plain && there == 1) ++there;
    EXPECT_EQ(there, 2);
    EXPECT_FALSE(Plain.Created());
    EXPECT_EQ(Made_Since(), 0u);
}

TEST_F(LazyForm, ComparingWithAnotherWindowMakesNone) {
    Plain.Arm();
    plat::Form other;
    EXPECT_FALSE(Plain == &other);
    EXPECT_TRUE(Plain != &other);
    EXPECT_FALSE(Plain.Created());
}

TEST_F(LazyForm, TheAfterCreationHandlerGetsEachNewWindow) {
    std::vector<plat::Form*> handed;
    plat::Lazy_Form_Base::SetAfterCreation([&](plat::Form& f) { handed.push_back(&f); });
    Plain.Arm();
    Plain->Caption();
    Plain->Caption();
    ASSERT_EQ(handed.size(), 1u);
    EXPECT_EQ(handed[0], Plain.existing());
}

TEST_F(LazyForm, AWindowReachedByAnothersCreationIsMadeFirst) {
    Inner.Arm();
    Outer.Arm();
    // Inner is made from within Outer's constructor, so it is complete and listed before Outer,
    // which is why it stands first in the list below.
    EXPECT_EQ(Outer->Caption(), "beside ");
    ASSERT_EQ(Made_Since(), 2u);
    EXPECT_EQ(app.Forms()[formsBefore], Inner.existing());
    EXPECT_EQ(app.Forms()[formsBefore + 1], Outer.existing());
    EXPECT_TRUE(shown.empty());
}

TEST_F(LazyForm, AWindowReachedByItsOwnCreationFailsOnceWithoutRecursing) {
    Self.Arm();
    // The get() starts the creation, and the constructor's own use of Self is refused. The failure
    // passes through both uses but is shown once.
    EXPECT_THROW(Self.get(), plat::Form_Creation_Failed);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_NE(shown[0].find("Self"), std::string::npos);
    EXPECT_NE(shown[0].find("its own creation"), std::string::npos);
    EXPECT_EQ(Made_Since(), 0u);
    EXPECT_FALSE(Self.Created());
}

TEST_F(LazyForm, AFailedCreationIsShownOnceAndTheWindowStaysDue) {
    Broken_Window::Tries = 0;
    Broken.Arm();
    Beside_Broken.Arm();
    EXPECT_THROW(Beside_Broken.get(), plat::Form_Creation_Failed);
    EXPECT_EQ(shown, std::vector<std::string>{"broken window"});  // not again for the outer one
    EXPECT_EQ(Made_Since(), 0u);
    EXPECT_TRUE(Broken);
    EXPECT_TRUE(Beside_Broken);
    // Another use tries again.
    EXPECT_THROW(Broken->Show(), plat::Form_Creation_Failed);
    // One try came through Beside_Broken and one directly, each with its own message.
    EXPECT_EQ(Broken_Window::Tries, 2);
    EXPECT_EQ(shown.size(), 2u);
}

TEST_F(LazyForm, TheMessageLoopGoesOnAfterAFailedCreation) {
    Broken.Arm();
    bool later = false;
    plat::MainThread::Post([] { Broken->Show(); });
    // Posted behind the failing call, so it runs only if the loop outlives that call's exception.
    plat::MainThread::Post([&] { later = true; });
    EXPECT_TRUE(app.ProcessUntil([&] { return later; }, 5000));
    EXPECT_EQ(shown, std::vector<std::string>{"broken window"});
}

TEST_F(LazyForm, AWindowMadeAlreadyServesAWorkerThread) {
    Plain.Arm();
    Plain_Window* made = Plain.get();
    Plain_Window* seen = nullptr;
    std::thread worker([&] { seen = Plain.get(); });
    // Joined before seen is read, so the two threads never touch it at the same time.
    worker.join();
    EXPECT_EQ(seen, made);
    EXPECT_EQ(Made_Since(), 1u);
}

TEST_F(LazyForm, AWorkerThreadNeverMakesAWindow) {
    // The statement starts a thread, so the child process runs the test binary afresh instead of
    // going on from a fork.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    Plain.Arm();
    EXPECT_DEATH(
        {
            std::thread worker([] { Plain.get(); });
            worker.join();
        },
        "window Plain was first used by a worker thread");
    // The worker ran in the child process; this looks at the variable of the parent, which is
    // still merely armed.
    EXPECT_FALSE(Plain.Created());
}

}  // namespace
