// The desktop host: one SDL2 window showing the screen at a whole zoom, the
// left mouse button as the stylus, the keyboard, Ctrl+R to turn the screen,
// and the close button.  The machine's real clock.
#pragma once

#include <string>
#include <vector>

#include <SDL.h>

#include "internal.h"

namespace lf::hosts {

// What the translation of SDL events remembers between events.
struct SdlInputState {
    bool penDown = false;     // the left button went down in the window
    bool rotateHeld = false;  // Ctrl+R is down: its release is no key of the program's
};

// The input an SDL event stands for.  The window, `windowW` x `windowH`,
// shows the `screenW` x `screenH` screen.
std::vector<InputEvent> TranslateSdlEvent(const SDL_Event& event, int screenW, int screenH, int windowW,
                                          int windowH, SdlInputState* state);

class SdlHost : public Host {
public:
    ~SdlHost() override;
    // Opens the window; zoom 0 picks the largest whole factor that fits the
    // desktop.  False, with a message, when SDL cannot show a window.
    bool Open(const PlatformConfig& config, int zoom, std::string* error);

    DWORD Tick() override;
    void Sleep(DWORD ms) override;
    void WaitForInput(int timeoutMs) override;
    void Present() override;
    void ScreenResized() override;
    void RaiseRequested() override;

    SDL_Window* Window() const { return window_; }

private:
    bool Handle(const SDL_Event& event);  // true when input was queued
    bool ServeInstance();                 // true when a request was served
    void UpdateTitle();

    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    SDL_Texture* texture_ = nullptr;
    int zoom_ = 1;
    int texW_ = 0;
    int texH_ = 0;
    SdlInputState input_;
    std::string programName_;
    std::string title_;
};

}  // namespace lf::hosts
