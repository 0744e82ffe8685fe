/*
 * Gathers a frame's pointer, key, wheel, text and window events into one shared state that the
 * static getters read. BeginFrame empties the per-frame part and Poll then fills it; called after
 * Poll, BeginFrame would wipe what was just read. Injected pointer and window events take the same
 * helpers as SDL's and are applied ahead of SDL's queue. The pointer position, the held flag, the
 * window flags and the quit request outlast the frame.
 */
#include "engine/input/Input.h"

#include <SDL.h>

#include <set>

#include "engine/runtime/Application.h"

namespace engine {
namespace {

// The injected fields wait for the next Poll. The events, pressed, released, scroll, keysDown and
// text last one frame; the other fields stay until something changes them.
struct InputState {
    std::vector<PointerEvent> events;
    std::vector<PointerEvent> injectedPointer;
    std::vector<int> injectedKeys;
    std::vector<WindowEvent> injectedWindow;
    std::string injectedText;
    float injectedScroll = 0;
    Vec2 pointer;
    bool held = false;
    bool multiTouch = true;
    bool pressed = false;
    bool released = false;
    float scroll = 0;
    std::set<int> keysDown;
    std::string text;
    bool quit = false;
    // The game is in view while its window is not minimised, has the focus
    // and the system has not sent it to the background.
    bool minimised = false;
    // Starts true, so a run that gets no focus event counts as in view.
    bool focused = true;
    bool background = false;
};

InputState& State() {
    static InputState state;
    return state;
}

// With multi-touch off, a press while held leaves no trace: no event, no new position. With it on,
// two presses in a row list two Down events but raise `pressed` only for the first, which is why
// `held` is tested before it is set.
void Press(Vec2 p) {
    auto& s = State();
    if (s.held && !s.multiTouch) return;
    s.events.push_back({PointerEvent::Kind::Down, p});
    s.pointer = p;
    if (!s.held) s.pressed = true;
    s.held = true;
}

// The Up event is listed even when nothing is held, for example after the window lost the focus in
// mid-press; `released` is raised only when a press really ended.
void Release(Vec2 p) {
    auto& s = State();
    s.events.push_back({PointerEvent::Kind::Up, p});
    s.pointer = p;
    if (s.held) s.released = true;
    s.held = false;
}


void Move(Vec2 p) {
    auto& s = State();
    s.events.push_back({PointerEvent::Kind::Move, p});
    s.pointer = p;
}

// Keeps three separate flags, each enough to pause: EnteredForeground alone does not resume a game
// that is still minimised. Going out of view drops `held` without listing an Up event or raising
// `released`.
void Window(WindowEvent event) {
    auto& s = State();
    switch (event) {
        case WindowEvent::Minimised: s.minimised = true; break;
        // The player brought the window back (a maximised one is restored as
        // well): it is in view again, whether or not a focus event follows.
        case WindowEvent::Restored: s.minimised = false; s.focused = true; break;
        case WindowEvent::FocusLost: s.focused = false; break;
        // A window with the focus counts as shown, so the game resumes even if no Restored event
        // comes.
        case WindowEvent::FocusGained: s.focused = true; s.minimised = false; break;
        case WindowEvent::EnteredBackground: s.background = true; break;
        case WindowEvent::EnteredForeground: s.background = false; break;
    }
    const bool paused = s.minimised || !s.focused || s.background;
    // A window out of view holds no finger: a release lost on the way must not
    // leave a single-finger game refusing every later press.
    if (paused) s.held = false;
    // Reported after every event handled here, whether or not the answer changed.
    Application::ReportPaused(paused);
}

void WindowEventOf(const SDL_WindowEvent& e) {
    switch (e.event) {
        case SDL_WINDOWEVENT_MINIMIZED: Window(WindowEvent::Minimised); break;
        case SDL_WINDOWEVENT_RESTORED:
        case SDL_WINDOWEVENT_MAXIMIZED: Window(WindowEvent::Restored); break;
        case SDL_WINDOWEVENT_FOCUS_LOST: Window(WindowEvent::FocusLost); break;
        case SDL_WINDOWEVENT_FOCUS_GAINED: Window(WindowEvent::FocusGained); break;
        default: break;
    }
}

// Delivers by kind, not in the order of injection: window events first, then pointer events, keys,
// text and scroll. A Down injected before a FocusLost therefore still ends up held, as the focus
// loss is applied first.
void DeliverInjected() {
    auto& s = State();
    // The list is moved out before the loop, so an event injected while these are handled waits
    // for the next Poll instead of growing the list being walked.
    auto window = std::move(s.injectedWindow);
    s.injectedWindow.clear();
    for (WindowEvent e : window) Window(e);
    auto pointer = std::move(s.injectedPointer);
    s.injectedPointer.clear();
    for (const auto& e : pointer) {
        if (e.kind == PointerEvent::Kind::Down) Press(e.position);
        else if (e.kind == PointerEvent::Kind::Up) Release(e.position);
        else Move(e.position);
    }
    for (int k : s.injectedKeys) s.keysDown.insert(k);
    s.injectedKeys.clear();
    s.text += s.injectedText;
    s.injectedText.clear();
    s.scroll += s.injectedScroll;
    s.injectedScroll = 0;
}

}  // namespace

void Input::BeginFrame() {
    auto& s = State();
    s.events.clear();
    s.pressed = s.released = false;
    s.scroll = 0;
    // The set holds keys that went down this frame, not keys being held: KeyDown turns false in
    // the next frame though the finger is still on the key.
    s.keysDown.clear();
    s.text.clear();
}

void Input::Poll() {
    DeliverInjected();
    // Injected input is already in by now, so tests without SDL's event system get theirs.
    if (!SDL_WasInit(SDL_INIT_EVENTS)) return;
    SDL_Event e;
    while (SDL_PollEvent(&e)) {
        switch (e.type) {
            case SDL_QUIT: State().quit = true; break;
            case SDL_WINDOWEVENT: WindowEventOf(e.window); break;
            case SDL_APP_WILLENTERBACKGROUND: Window(WindowEvent::EnteredBackground); break;
            case SDL_APP_DIDENTERFOREGROUND: Window(WindowEvent::EnteredForeground); break;
            case SDL_MOUSEMOTION: Move({static_cast<float>(e.motion.x), static_cast<float>(e.motion.y)}); break;
            case SDL_MOUSEBUTTONDOWN:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Press({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            case SDL_MOUSEBUTTONUP:
                if (e.button.button == SDL_BUTTON_LEFT)
                    Release({static_cast<float>(e.button.x), static_cast<float>(e.button.y)});
                break;
            // preciseY carries fractions of a step from smooth wheels and touchpads; several wheel
            // events in one frame add up.
            case SDL_MOUSEWHEEL: State().scroll += e.wheel.preciseY; break;
            case SDL_KEYDOWN:
                // Auto-repeat is ignored except for Backspace, which goes on deleting while it is
                // held.
                if (!e.key.repeat || e.key.keysym.sym == SDLK_BACKSPACE) State().keysDown.insert(e.key.keysym.sym);
                break;
            case SDL_TEXTINPUT: State().text += e.text.text; break;
            default: break;
        }
    }
}

Vec2 Input::PointerPosition() { return State().pointer; }
bool Input::PointerHeld() { return State().held; }
bool Input::PointerPressedThisFrame() { return State().pressed; }
bool Input::PointerReleasedThisFrame() { return State().released; }
float Input::ScrollDelta() { return State().scroll; }
// SDLK_AC_BACK is the code SDL gives Android's Back button.
bool Input::BackPressed() { return State().keysDown.count(SDLK_ESCAPE) > 0 || State().keysDown.count(SDLK_AC_BACK) > 0; }
bool Input::KeyDown(int key) { return State().keysDown.count(key) > 0; }
const std::string& Input::TypedText() { return State().text; }
bool Input::BackspacePressed() { return KeyDown(SDLK_BACKSPACE); }
bool Input::ReturnPressed() { return KeyDown(SDLK_RETURN) || KeyDown(SDLK_KP_ENTER); }
bool Input::QuitRequested() { return State().quit; }
// The request stays set across frames; only Reset takes it back.
void Input::RequestQuit() { State().quit = true; }

const std::vector<PointerEvent>& Input::PointerEvents() { return State().events; }

void Input::InjectPointerMove(Vec2 position) { State().injectedPointer.push_back({PointerEvent::Kind::Move, position}); }
void Input::InjectPointerDown(Vec2 position) { State().injectedPointer.push_back({PointerEvent::Kind::Down, position}); }
void Input::InjectPointerUp(Vec2 position) { State().injectedPointer.push_back({PointerEvent::Kind::Up, position}); }
void Input::InjectScroll(float steps) { State().injectedScroll += steps; }
void Input::InjectKey(int key) { State().injectedKeys.push_back(key); }
void Input::InjectText(const std::string& utf8) { State().injectedText += utf8; }
void Input::InjectWindowEvent(WindowEvent event) { State().injectedWindow.push_back(event); }
void Input::SetMultiTouchEnabled(bool on) { State().multiTouch = on; }
bool Input::MultiTouchEnabled() { return State().multiTouch; }

// Also drops undelivered injections and turns multi-touch on again. Application is not told, so
// the pause state last reported there stands until the next window event.
void Input::Reset() { State() = InputState{}; }

}  // namespace engine
