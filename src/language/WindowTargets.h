// The windows and controls that the section tables reach, by the names the tables use
// ("Form1.GCChange", "HKDColor"). Each row reads or sets one text of its target: a caption, a
// window title, a hint, a dialog title or a list item. A row reaches only a window that exists
// (a window made at its first use is reached once it is made), and only a member that the
// window declares or a control that it names so: a name that the window does not have (yet)
// reaches nothing.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <type_traits>

#include "platform/Action.h"
#include "platform/Controls.h"
#include "platform/FindNamed.h"
#include "platform/Form.h"
#include "platform/LazyForm.h"
#include "platform/Menu.h"

namespace language {

enum class Slot { Caption, Hint, DialogTitle, Item };

// Reads (set false) or sets (set true) a text of the target; false when the target does not
// exist or has no such text. index is the item of a list.
using Target_Access = bool (*)(Slot slot, bool set, std::string& text, int index);
using Target_Window = plat::Form* (*)();
using Target_Control = plat::Control* (*)();

struct Named_Target {
    const char* name;
    Target_Access access;
    Target_Window window;    // the window the target belongs to, null when it does not exist
    Target_Control control;  // the control the name reaches now, null for none or for no control
};

// Every row, and the row of a name (null when none).
std::span<const Named_Target> Window_Targets();
// The rows of the windows' controls, and those of the duration lists; Window_Targets() holds both.
std::span<const Named_Target> Window_Target_Rows();
std::span<const Named_Target> Duration_List_Rows();
const Named_Target* Find_Target(std::string_view name);

namespace detail {

template <class T>
T* Existing(T* window) {
    return window;
}
template <class T>
T* Existing(plat::Lazy_Form<T>& window) {
    return window.existing();
}

template <class M>
plat::Control* Control_Of(M& m) {
    if constexpr (std::is_pointer_v<M>)
        return m ? Control_Of(*m) : nullptr;
    else if constexpr (std::is_base_of_v<plat::Control, M>)
        return &static_cast<plat::Control&>(m);
    else
        return nullptr;
}

template <class M>
bool Member_Text(M& m, Slot slot, bool set, std::string& text, int index) {
    if constexpr (std::is_pointer_v<M>) {
        return m ? Member_Text(*m, slot, set, text, index) : false;
    } else if constexpr (std::is_base_of_v<plat::Action, M> || std::is_base_of_v<plat::ToolButton, M>) {
        // An action, or a tool button with a caption and tip of its own.
        if (slot == Slot::Hint) {
            set ? m.SetHint(text) : void(text = m.Hint());
            return true;
        }
        if (slot != Slot::Caption) return false;
        set ? m.SetCaption(text) : void(text = m.Caption());
        return true;
    } else if constexpr (requires { m.Title = std::string(); }) {
        // A dialog's caption is its title.
        if (slot != Slot::DialogTitle && slot != Slot::Caption) return false;
        set ? void(m.Title = text) : void(text = m.Title);
        return true;
    } else if constexpr (std::is_base_of_v<plat::Control, M>) {
        // Through the base, as a window may declare members of these names of its own.
        plat::Control& c = m;
        switch (slot) {
            case Slot::Caption:
                set ? c.SetCaption(text) : void(text = c.Caption());
                return true;
            case Slot::Hint:
                set ? c.SetHint(text) : void(text = c.Hint());
                return true;
            case Slot::Item:
                if constexpr (requires {
                                  m.Item(index);
                                  m.ItemCount();
                                  m.SetItems(m.Items());
                                  m.ItemIndex();
                              }) {
                    // A pass reads and writes lists item by item: one item is read alone, and
                    // an item that already reads so is left as it is.
                    if (index < 0 || index >= m.ItemCount()) return false;
                    if (!set) {
                        text = m.Item(index);
                        return true;
                    }
                    if (m.Item(index) == text) return true;
                    if constexpr (requires { m.SetItem(index, text); }) {
                        m.SetItem(index, text);  // the selection stays as it is
                    } else {
                        // The selection survives the new texts.
                        const int selected = m.ItemIndex();
                        auto items = m.Items();
                        items[static_cast<std::size_t>(index)] = text;
                        m.SetItems(items);
                        m.SetItemIndex(selected);
                    }
                    return true;
                } else {
                    return false;
                }
            case Slot::DialogTitle:
                return false;
        }
        return false;
    } else {
        return false;
    }
}

// A control that the window made without a member of its own and named instead.
template <class W>
plat::Control* Named_Control(W& window, const char* name) {
    if constexpr (std::is_base_of_v<plat::Control, W>)
        return plat::FindNamed(window, name);
    else
        return nullptr;
}
template <class W>
bool Named_Text(W& window, const char* name, Slot slot, bool set, std::string& text, int index) {
    plat::Control* c = Named_Control(window, name);
    return c && Member_Text(*c, slot, set, text, index);
}

template <class W>
plat::Form* As_Form(W* window) {
    if constexpr (std::is_base_of_v<plat::Form, W>)
        return window;
    else
        return nullptr;
}

}  // namespace detail

}  // namespace language

// A window's title.
#define LANGUAGE_WINDOW(Var)                                                               \
    language::Named_Target {                                                               \
#Var,                                                                                    \
            [](language::Slot slot, bool set, std::string& text, int index) {                    \
                auto* w = language::detail::Existing(Var);                                       \
                return w && slot == language::Slot::Caption &&                                   \
                       language::detail::Member_Text(*w, slot, set, text, index);                \
            },                                                                                   \
            []() -> plat::Form* { return language::detail::As_Form(language::detail::Existing(Var)); }, \
            []() -> plat::Control* { return nullptr; } \
    }

// A member of a window: reaches it when the window declares a member of that name, or else
// the control of the window that carries the name.
#define LANGUAGE_MEMBER(Var, Member)                                                       \
    language::Named_Target {                                                               \
#Var "." #Member,                                                                        \
            [](language::Slot slot, bool set, std::string& text, int index) {                    \
                auto* w = language::detail::Existing(Var);                                       \
                if (!w) return false;                                                            \
                return [&](auto* window) {                                                       \
                    if constexpr (requires { window->Member; })                                  \
                        return language::detail::Member_Text(window->Member, slot, set, text, index); \
                    else                                                                         \
                        return language::detail::Named_Text(*window, #Member, slot, set, text, index); \
                }(w);                                                                            \
            },                                                                                   \
            []() -> plat::Form* { return language::detail::As_Form(language::detail::Existing(Var)); }, \
            []() -> plat::Control* {                                                             \
                auto* w = language::detail::Existing(Var);                                       \
                if (!w) return nullptr;                                                          \
                return [&](auto* window) -> plat::Control* {                                     \
                    if constexpr (requires { window->Member; })                                  \
                        return language::detail::Control_Of(window->Member);                     \
                    else                                                                         \
                        return language::detail::Named_Control(*window, #Member);                \
                }(w);                                                                            \
            } \
    }

// A control that a window keeps in a part of its own (an object the window's code reaches
// through a function) rather than as a member, under the window's name.
#define LANGUAGE_PART(Var, Part, Member) LANGUAGE_PART_NAMED(Var, Member, Part, Member)

// A control or action that the tables name otherwise than the window does: the row "Var.Name"
// reaches the window's member Member ("O2LDisp.Cursor1", the pop-up item of the action
// CursorSelect).
#define LANGUAGE_ALIAS(Var, Name, Member) \
    LANGUAGE_PART_NAMED(Var, Name, language::detail::Existing(Var), Member)

// The row "Var.Name" reaching Member of the part that Part gives while the window exists.
#define LANGUAGE_PART_NAMED(Var, Name, Part, Member)                                       \
    language::Named_Target {                                                               \
#Var "." #Name,                                                                          \
            [](language::Slot slot, bool set, std::string& text, int index) {                    \
                auto* part = language::detail::Existing(Var) ? (Part) : nullptr;                 \
                return part && language::detail::Member_Text(part->Member, slot, set, text, index); \
            },                                                                                   \
            []() -> plat::Form* { return language::detail::As_Form(language::detail::Existing(Var)); }, \
            []() -> plat::Control* {                                                             \
                auto* part = language::detail::Existing(Var) ? (Part) : nullptr;                 \
                return part ? language::detail::Control_Of(part->Member) : nullptr;              \
            } \
    }

// A caption that the window shows as item Index of its list Member instead of a control of its
// own ("AutoViewer.SpeedOrig", the first speed of the speed list): the item keeps its place and
// the list its selection.
#define LANGUAGE_ITEM_CAPTION(Var, Name, Member, Index)                                    \
    language::Named_Target {                                                               \
#Var "." #Name,                                                                          \
            [](language::Slot slot, bool set, std::string& text, int) {                          \
                auto* w = language::detail::Existing(Var);                                       \
                return w && slot == language::Slot::Caption &&                                   \
                       language::detail::Member_Text(w->Member, language::Slot::Item, set, text, Index); \
            },                                                                                   \
            []() -> plat::Form* { return language::detail::As_Form(language::detail::Existing(Var)); }, \
            []() -> plat::Control* {                                                             \
                auto* w = language::detail::Existing(Var);                                       \
                return w ? language::detail::Control_Of(w->Member) : nullptr;                    \
            } \
    }

// A button of a window's tool bar Bar, by the name it was added with ("Form1.ToolConnect"): its
// caption and its own tip.
#define LANGUAGE_TOOL_BUTTON(Var, Bar, Name)                                               \
    language::Named_Target {                                                               \
#Var "." #Name,                                                                          \
            [](language::Slot slot, bool set, std::string& text, int index) {                    \
                auto* w = language::detail::Existing(Var);                                       \
                plat::ToolButton* button = w ? w->Bar.Find(#Name) : nullptr;                     \
                return button && language::detail::Member_Text(*button, slot, set, text, index); \
            },                                                                                   \
            []() -> plat::Form* { return language::detail::As_Form(language::detail::Existing(Var)); }, \
            []() -> plat::Control* { return nullptr; } \
    }
