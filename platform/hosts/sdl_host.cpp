/*
 * Shows the program's screen in one SDL window and feeds the user's mouse and keyboard to the
 * platform as input events. WaitForInput is the pump: it waits in short slices, serves requests of
 * other starts, and passes SDL events through Handle and TranslateSdlEvent to PushInput. In the
 * other direction Present uploads the screen's pixels to a texture and stretches it over the
 * window. Open has to succeed first, because the window, renderer and zoom it sets up are shared
 * by the later calls.
 */
#include "sdl_host.h"

#include <poll.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>

#include "host_util.h"
#include "settings.h"

namespace lf::hosts {

namespace {

constexpr int kWaitSliceMs = 20;  // requests of other starts are served at least this often

// Letters are mapped by offset, since SDL's letter codes are lower case and the virtual keys upper
// case: SDLK_c gives 'A' + 2 = 'C'. The result 0 means no key, and the caller drops the event;
// digits and punctuation arrive only as text input.
UINT VirtualKey(SDL_Keycode sym) {
    switch (sym) {
    case SDLK_UP: return VK_UP;
    case SDLK_DOWN: return VK_DOWN;
    case SDLK_LEFT: return VK_LEFT;
    case SDLK_RIGHT: return VK_RIGHT;
    case SDLK_RETURN:
    case SDLK_KP_ENTER: return VK_RETURN;
    case SDLK_ESCAPE: return VK_ESCAPE;
    case SDLK_BACKSPACE: return VK_BACK;
    case SDLK_DELETE: return VK_DELETE;
    case SDLK_HOME: return VK_HOME;
    case SDLK_END: return VK_END;
    default:
        if (sym >= SDLK_a && sym <= SDLK_z) return UINT('A' + (sym - SDLK_a));
        return 0;
    }
}

InputEvent Pen(InputEvent::Type type, int x, int y, int screenW, int screenH, int windowW, int windowH) {
    // The stylus never leaves the screen.
    InputEvent e;
    e.type = type;
    // Window positions are scaled to screen pixels, then clamped: in a window 960 wide over a
    // screen 480 wide, x = 301 gives 150, and x = -5 in a drag past the edge gives 0. The product
    // is formed in 64 bits so it cannot overflow, and a window size of 0 skips the division.
    e.x = std::clamp(windowW > 0 ? int(int64_t(x) * screenW / windowW) : x, 0, std::max(screenW - 1, 0));
    e.y = std::clamp(windowH > 0 ? int(int64_t(y) * screenH / windowH) : y, 0, std::max(screenH - 1, 0));
    return e;
}

}  // namespace

std::vector<InputEvent> TranslateSdlEvent(const SDL_Event& ev, int screenW, int screenH, int windowW,
                                          int windowH, SdlInputState* state) {
    std::vector<InputEvent> out;
    switch (ev.type) {
    case SDL_MOUSEBUTTONDOWN:
        // penDown keeps downs and ups paired: a second down without an up between them is dropped,
        // and so is an up whose press was not seen here.
        if (ev.button.button == SDL_BUTTON_LEFT && !state->penDown) {
            state->penDown = true;
            out.push_back(Pen(InputEvent::PenDown, ev.button.x, ev.button.y, screenW, screenH, windowW, windowH));
        }
        break;
    case SDL_MOUSEMOTION:
        // Motion without the button held is dropped, as a stylus gives no position while it is off
        // the screen.
        if (state->penDown)
            out.push_back(Pen(InputEvent::PenMove, ev.motion.x, ev.motion.y, screenW, screenH, windowW, windowH));
        break;
    case SDL_MOUSEBUTTONUP:
        if (ev.button.button == SDL_BUTTON_LEFT && state->penDown) {
            state->penDown = false;
            out.push_back(Pen(InputEvent::PenUp, ev.button.x, ev.button.y, screenW, screenH, windowW, windowH));
        }
        break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        bool down = ev.type == SDL_KEYDOWN;
        bool ctrl = (ev.key.keysym.mod & KMOD_CTRL) != 0;
        SDL_Keycode sym = ev.key.keysym.sym;
        // While rotateHeld is set, R still belongs to the shortcut even if Ctrl was let go first,
        // so the program gets no stray key up. The key repeats of a held R come through here too
        // and do not turn the screen again.
        if (sym == SDLK_r && (ctrl || state->rotateHeld)) {
            if (down && !state->rotateHeld) {
                InputEvent e;
                e.type = InputEvent::Rotate;
                out.push_back(e);
            }
            state->rotateHeld = down;
            break;
        }
        UINT vk = VirtualKey(sym);
        if (!vk) break;
        InputEvent e;
        e.type = down ? InputEvent::KeyDown : InputEvent::KeyUp;
        e.vk = vk;
        e.ctrl = ctrl;
        out.push_back(e);
        break;
    }
    case SDL_TEXTINPUT:
        // One event goes out for each UTF-16 unit, so a character beyond U+FFFF arrives as two.
        for (char16_t ch : ToU16(ev.text.text)) {
            InputEvent e;
            e.type = InputEvent::Char;
            e.ch = ch;
            out.push_back(e);
        }
        break;
    case SDL_QUIT:  // the close button of the only window (or an interrupt)
    {
        InputEvent e;
        e.type = InputEvent::Close;
        out.push_back(e);
        break;
    }
    default:
        break;
    }
    return out;
}

// Released in the reverse order of creation, since the texture belongs to the renderer and the
// renderer to the window. The null checks cover an Open that failed half way.
SdlHost::~SdlHost() {
    if (texture_) SDL_DestroyTexture(texture_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_Quit();
}

bool SdlHost::Open(const PlatformConfig& config, int zoom, std::string* error) {
    programName_ = config.programName;
    SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "0");  // nearest neighbour
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        *error = std::string("cannot open the desktop window: ") + SDL_GetError();
        return false;
    }
    // With no desktop within reach SDL falls back to a driver that draws into
    // memory; that is only wanted when it was asked for by name.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    // The driver's name is searched for inside the variable in any letter case, so it is also
    // found in a list such as "x11,dummy".
    if (driver && ShowsNothing(driver) && !(asked && strcasestr(asked, driver))) {
        const char* display = std::getenv("DISPLAY");
        const char* wayland = std::getenv("WAYLAND_DISPLAY");
        std::string named = display && *display ? std::string("DISPLAY=") + display
                                                : std::string("WAYLAND_DISPLAY=") + (wayland ? wayland : "");
        *error = NoDesktopLine("none answers at " + named);
        return false;
    }
    if (zoom <= 0) {
        zoom = 1;
        SDL_Rect usable{};
        if (SDL_GetDisplayUsableBounds(0, &usable) == 0) {
            const int titleBar = 32;  // room for the window's own decoration
            // The tighter direction decides: with 1920x1080 usable, a 240x320 screen gets min(8,
            // 1048 / 320 = 3) = 3. A screen larger than the desktop still gets 1.
            zoom = std::max(1, std::min(usable.w / config.width, (usable.h - titleBar) / config.height));
        }
    }
    zoom_ = zoom;
    window_ = SDL_CreateWindow(programName_.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                               config.width * zoom_, config.height * zoom_, SDL_WINDOW_SHOWN);
    if (window_) renderer_ = SDL_CreateRenderer(window_, -1, 0);
    // The software renderer is the second try. If the window itself failed, renderer_ is still
    // null, so the one test below catches both failures.
    if (window_ && !renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        *error = std::string("cannot open the desktop window: ") + SDL_GetError();
        return false;
    }
    // title_ mirrors what the window shows, so UpdateTitle calls SDL only when the text changes.
    title_ = programName_;
    SDL_StartTextInput();
    return true;
}

DWORD SdlHost::Tick() { return BootMillis(); }

void SdlHost::Sleep(DWORD ms) {
    // The screen is the device's framebuffer: what was drawn before the pause
    // is what the user sees during it.
    Present();
    RealSleep(ms);
}

bool SdlHost::ServeInstance() {
    int fd = instance::PollFd();
    if (fd < 0) return false;
    pollfd p{fd, POLLIN, 0};
    // A timeout of 0 makes this a check that does not block, so it can run at the top of each wait
    // slice.
    if (poll(&p, 1, 0) <= 0 || !(p.revents & POLLIN)) return false;
    instance::Serve();
    return true;
}

// An exposed window is repainted from the screen's pixels at once and counts as no input, so the
// wait goes on. The window's size is asked for at each event, because the mouse scaling depends on
// the current one.
bool SdlHost::Handle(const SDL_Event& ev) {
    if (ev.type == SDL_WINDOWEVENT && ev.window.event == SDL_WINDOWEVENT_EXPOSED) {
        Present();
        return false;
    }
    int ww = 0, wh = 0;
    SDL_GetWindowSize(window_, &ww, &wh);
    const Surface& screen = Screen();
    std::vector<InputEvent> input = TranslateSdlEvent(ev, screen.width, screen.height, ww, wh, &input_);
    for (const InputEvent& e : input) PushInput(e);
    return !input.empty();
}

// Returns after a served request, queued input or the timeout, whichever is first. A negative
// timeout waits without limit; 0 makes a single pass.
void SdlHost::WaitForInput(int timeoutMs) {
    Uint32 start = SDL_GetTicks();
    for (;;) {
        if (ServeInstance()) return;
        int wait = kWaitSliceMs;
        // The slice is cut to the time left: with a timeout of 50 and 35 ms gone it is 15, with
        // 400 ms left it is 20.
        if (timeoutMs >= 0) wait = std::clamp(timeoutMs - int(SDL_GetTicks() - start), 0, kWaitSliceMs);
        SDL_Event ev;
        bool queued = false;
        if (SDL_WaitEventTimeout(&ev, wait)) {
            // The rest of SDL's queue is drained before returning, so a burst of events is handed
            // over together. Handle stands left of the || so that it runs even when input was
            // already queued.
            queued = Handle(ev);
            while (SDL_PollEvent(&ev)) queued = Handle(ev) || queued;
        }
        if (queued) return;
        if (timeoutMs >= 0 && int(SDL_GetTicks() - start) >= timeoutMs) return;
    }
}

void SdlHost::UpdateTitle() {
    std::string title = programName_;
    if (HWND main = MainTopLevel()) {
        WCHAR text[256] = {};
        if (GetWindowTextW(main, text, 256) > 0) title = ToUtf8(text);
    }
    if (title != title_) {
        title_ = title;
        SDL_SetWindowTitle(window_, title_.c_str());
    }
}

void SdlHost::Present() {
    if (!renderer_) return;
    UpdateTitle();
    const Surface& screen = Screen();
    // The texture is kept between frames and replaced only when the screen's size changed. If
    // creation fails texture_ stays null, and the next Present tries again.
    if (!texture_ || texW_ != screen.width || texH_ != screen.height) {
        if (texture_) SDL_DestroyTexture(texture_);
        // XRGB8888: the high byte of the screen's 0x00RRGGBB words is ignored.
        texture_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STREAMING,
                                     screen.width, screen.height);
        texW_ = screen.width;
        texH_ = screen.height;
        if (!texture_) return;
    }
    SDL_UpdateTexture(texture_, nullptr, screen.pixels.data(), screen.width * int(sizeof(uint32_t)));
    SDL_RenderClear(renderer_);
    // Null rectangles stretch the whole texture over the whole window, so the zoom needs no
    // arithmetic here.
    SDL_RenderCopy(renderer_, texture_, nullptr, nullptr);
    SDL_RenderPresent(renderer_);
}

void SdlHost::ScreenResized() {
    const Surface& screen = Screen();
    // The zoom chosen in Open is kept: at 2, a turn from 480x640 to 640x480 makes the window
    // 1280x960.
    SDL_SetWindowSize(window_, screen.width * zoom_, screen.height * zoom_);
    Present();  // re-creates the texture at the new size
}

void SdlHost::RaiseRequested() {
    // Restoring comes first, since raising alone does not bring back a minimised window.
    SDL_RestoreWindow(window_);
    SDL_RaiseWindow(window_);
}

}  // namespace lf::hosts
