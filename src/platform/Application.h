// The application object: title, creation of forms, the message loop, the screen cursor,
// exception display and the default beep.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace plat {

class Form;
class Lazy_Form_Base;

// HSplit and VSplit are the split-bar cursors of the chart viewers' pick modes.
enum class Cursor { Default, HourGlass, Cross, HandPoint, SizeWE, SizeNS, HSplit, VSplit, SizeAll };

class Application {
  public:
    // The one application object; created on first use. Initialize must run before any form.
    static Application& Instance();

    // Starts reading the system's font configuration on a helper thread, for a program's very
    // start (before its global objects are built): the first font set-up in Initialize waits for
    // it instead of reading it itself.
    static void BeginFontConfiguration();
    // Sets the environment the application object reads (done by Initialize, and before the
    // font configuration's reader starts).
    static void Choose_Event_Loop();

    // Starts the window system (argc/argv may be empty). The faces the windows were designed
    // with and the controls' default font are set up here, or, with facesAtFirstWindow, when the
    // first window is made (or the first message box shown): their set-up waits for the font
    // configuration read at the start, and a program's first window can start its timers before.
    void Initialize(int argc = 0, char** argv = nullptr, bool facesAtFirstWindow = false);
    bool Initialized() const;
    void SetTitle(const std::string& title);
    const std::string& Title() const { return title_; }
    void SetMainFormOnTaskBar(bool on) { mainFormOnTaskBar_ = on; }
    // A start that shows its main form as soon as the message loop runs (the program's, not a
    // test's that only builds the windows): the main form then gets its native window with its
    // first size, so that the frame the platform knows already counts in the sizes its creation
    // sets, and the first picture has the size every later layout gives it.
    void SetMainFormShownAtStart(bool shown) { mainFormShownAtStart_ = shown; }
    bool MainFormShownAtStart() const { return mainFormShownAtStart_; }

    // Creates a form, makes the first one created this way the main form, and runs its
    // creation handler.
    template <class T>
    void CreateForm(T*& variable) {
        variable = new T();
        Adopt(variable);
    }
    // Takes ownership of a form constructed elsewhere, without making it the main form.
    void Own(Form* form);
    // Takes ownership of an object that is no window but ends among the windows: DestroyForms
    // deletes it at its place in the reverse creation order, after every form owned later and
    // before every form owned earlier.
    template <class T>
    void OwnObject(T* object) {
        Own_Ended_By([object] { delete object; });
    }
    // Destroys one owned form (a window that frees itself when closed).
    void Release(Form* form);
    // Destroys one owned form once the message loop has drawn the repaints waiting then: a window
    // closed for good is gone from the screen at once, and freeing it holds up no window's paint.
    void ReleaseAfterPaints(Form* form);
    // A form going away otherwise: it is no longer owned, and a release still waiting for it
    // frees nothing (the next form may be made at the freed one's address). Called by ~Form.
    void Forget(const Form* form);
    Form* MainForm() const { return mainForm_; }
    const std::vector<Form*>& Forms() const { return forms_; }
    // Count of the forms made so far, owned or not (the data core's tests show they make none).
    int FormsMade() const { return formsMade_; }
    // Count of the top-level windows there are now, forms or not (message boxes, dialogs,
    // controls without a parent), hidden ones included.
    int TopLevelWindows() const;

    // Runs the message loop until the main form closes or Terminate is called.
    int Run();
    // Ends the message loop and every modal showing (as cancelled); nothing can refuse.
    void Terminate();
    bool Terminated() const { return terminated_; }
    // Handles pending window events and handed-over work, then returns.
    void ProcessMessages();
    // Runs the message loop until pred is true or timeoutMs has passed; true when pred held.
    bool ProcessUntil(const std::function<bool()>& pred, int timeoutMs);
    // The timers running on the main thread for the controls and for calls due later: each one
    // wakes the program while it has nothing else to do (call on the main thread).
    int Control_Timers_Running() const;

    // The screen cursor shown over all windows (Default = none imposed).
    void SetScreenCursor(Cursor c);
    Cursor ScreenCursor() const { return cursor_; }

    // Shows an exception's text in a message box (or on stderr when headless tests ask so).
    void ShowException(const std::string& message);
    // Count of exception texts shown, and the last one (tests read them).
    int ExceptionCount() const { return exceptionCount_; }
    const std::string& LastException() const { return lastException_; }
    // Handler called with every exception text instead of the message box (tests set it).
    std::function<void(const std::string&)> OnException;

    void Beep();

    // The system's requests to end the program: a shut-down or kill (TERM), Ctrl+C in the
    // terminal (INT), the terminal closed (HUP). From this call on each request reaches
    // onEndRequest on the main thread while Run runs (in a modal loop too; a request that comes
    // before waits for Run); without a handler it calls Terminate. Signals that come with the
    // first one, before the orderly end has begun or within two seconds of it, are the same
    // request; one that comes later, while the orderly end runs (the request was delivered or Run
    // has returned), ends the process at once. Call on the main thread before Initialize, so
    // that every thread started later leaves the signals to the one that waits for them.
    void CatchEndSignals(std::function<void()> onEndRequest);
    // One end request, as the system's signal brings it to the main thread.
    void EndRequested();

    // The application's message hook: the system's messages to the program pass it first, and
    // one it handles (true) gets no action of the system's. The system message routed here is
    // the command that starts the screen saver; while the hook holds it back, the screen saver
    // of the desktop is inhibited.
    using MessageHook = std::function<bool(unsigned message, std::uintptr_t wParam)>;
    void SetMessageHook(MessageHook hook);
    // Hands a system message to the hook; true when the hook handled it.
    bool DeliverSystemMessage(unsigned message, std::uintptr_t wParam);
    static constexpr unsigned SysCommandMessage = 0x0112;
    static constexpr std::uintptr_t ScreenSaveCommand = 0xF140;

    // Screen size in pixels.
    int ScreenWidth() const;
    int ScreenHeight() const;

    // Destroys all forms and the objects owned among them (reverse creation order).
    void DestroyForms();

  private:
    friend class Lazy_Form_Base;  // a window made at its first use is registered as CreateForm does
    friend class Form;            // counts itself made
    Application() = default;
    void Adopt(Form* form);
    void Own_Ended_By(std::function<void()> end);
    // Removes a form from the forms and from the order of ending.
    void Drop(const Form* form);
    void DeliverEndRequest();

    std::string title_;
    bool mainFormOnTaskBar_ = false;
    bool mainFormShownAtStart_ = false;
    bool terminated_ = false;
    bool running_ = false;  // inside Run
    bool inExec_ = false;   // inside Run's message loop
    std::function<void()> onEndRequest_;
    MessageHook messageHook_;
    bool endRequestWaiting_ = false;  // came before the message loop ran
    Form* mainForm_ = nullptr;
    std::vector<Form*> forms_;
    // Everything owned, forms and other objects, in the order it was taken: a form's entry has
    // no end of its own (deleting it ends it).
    struct Owned {
        Form* form = nullptr;
        std::function<void()> end;
    };
    std::vector<Owned> owned_;
    int formsMade_ = 0;
    std::vector<const Form*> releasing_;  // handed to ReleaseAfterPaints, not yet freed
    Cursor cursor_ = Cursor::Default;
    int exceptionCount_ = 0;
    std::string lastException_;
};

}  // namespace plat
