/*
 * Runs an application from launch until the director has ended. Each turn handles the waiting SDL
 * events, steps and draws the engine, presents the frame and sleeps until the next is due. Mouse
 * and touch events become the engine's touches, and in the background the loop sleeps until an
 * event comes. The free functions at the end let a host send the same kinds of input, partly
 * through SDL's event queue and partly as posted calls.
 */
#include "engine/sdl/main_loop.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

#include <algorithm>
#include <chrono>
#include <stdexcept>
#include <thread>

#include "engine/scene/director.h"
#include "engine/sdl/bundled_files.h"
#include "engine/sdl/display.h"
#include "engine/sdl/handles.h"
#include "engine/sdl/mixer.h"

namespace engine::sdl {
namespace {

using Clock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

constexpr int MouseFinger = -1;
// Sent by send_background and handled by MainLoop, with code 1 for entering the background and 0
// for leaving it.
constexpr Uint32 HostBackground = SDL_USEREVENT;  // its code says whether

// Takes over a string that SDL allocated. The result is copied before owned frees the text, and
// null gives an empty string.
std::string taken(char* text) {
    const Handle<char, SDL_free> owned(text);
    return text ? text : "";
}

// The members are built in the order of their declaration: the files first, since the display and
// the mixer use them, and the engine last, since it uses all three. Destruction runs the other
// way.
class MainLoop {
public:
    MainLoop(Application& application, const RunOptions& options)
        : application_(application),
          files_(options.assets),
          display_({application.title(), options.size, application.context_attributes()}, files_),
          mixer_(files_),
          engine_({files_,
                   display_.graphics(),
                   mixer_,
                   display_.frame_size(),
                   options.settings_file,
                   {},
                   options.journal}) {}

    void run() {
        if (!application_.launch()) throw std::runtime_error("the application did not launch");
        while (!director().ended()) {
            // In the background the first loop blocks instead of spinning, until an event brings
            // the application back or the director ends. The second then drains what is left
            // without waiting.
            SDL_Event event;
            while (in_background_ && !director().ended() && SDL_WaitEvent(&event)) handle(event);
            while (SDL_PollEvent(&event)) handle(event);
            frame();
        }
    }

private:
    void frame() {
        const Clock::time_point now = Clock::now();
        engine_.step(Seconds(now - std::exchange(last_frame_, now)).count());
        engine_.draw();
        display_.present();

        // A late frame is made up for only in part, so that no frame is ever very short.
        const auto interval = std::chrono::duration_cast<Clock::duration>(Seconds(director().frame_interval()));
        // With an interval of 16 ms, a frame due at 100 that starts at 130 sets the next for
        // max(116, 142) = 142, so the lost time is not chased with a burst of frames.
        next_frame_ = std::max(next_frame_ + interval, now + interval * 3 / 4);
        std::this_thread::sleep_until(next_frame_);
    }

    void set_background(bool wanted) {
        // Several events can report the same change, such as a minimised window and a host's
        // message; only the first has an effect.
        if (std::exchange(in_background_, wanted) == wanted) return;
        mixer_.set_paused(wanted);
        wanted ? application_.enter_background() : application_.enter_foreground();
        // Touches are dropped while in the background, so the end of one that is still down might
        // not be seen.
        input().forget_fingers();
        // Otherwise the first step after the return would count the whole time away as one frame.
        last_frame_ = Clock::now();
    }

    void touch(Phase phase, int finger, Vec2 pixel) const {
        if (!in_background_) input().touch(phase, finger, pixel);
    }

    void finger(Phase phase, const SDL_TouchFingerEvent& event) const {
        // A touch pad moves the mouse; its fingers are not on the picture.
        if (SDL_GetTouchDeviceType(event.touchId) != SDL_TOUCH_DEVICE_DIRECT) return;
        // SDL gives a finger's place as a share of the window: 0.5 across a frame 640 wide becomes
        // 320.
        const Size frame = display_.frame_size();
        touch(phase, static_cast<int>(event.fingerId), {event.x * frame.width, event.y * frame.height});
    }

    void mouse_button(Phase phase, const SDL_MouseButtonEvent& event) const {
        // SDL also makes mouse events out of touches; without the test of which, one tap would
        // count twice.
        if (event.button == SDL_BUTTON_LEFT && event.which != SDL_TOUCH_MOUSEID) {
            touch(phase, MouseFinger, {event.x, event.y});
        }
    }

    void handle(const SDL_Event& event) {
        switch (event.type) {
            case SDL_QUIT: return director().quit();
            case SDL_APP_WILLENTERBACKGROUND: return set_background(true);
            case SDL_APP_DIDENTERFOREGROUND: return set_background(false);
            case HostBackground: return set_background(event.user.code != 0);
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) set_background(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED || event.window.event == SDL_WINDOWEVENT_MAXIMIZED) {
                    set_background(false);
                }
                return;
            case SDL_FINGERDOWN: return finger(Phase::Began, event.tfinger);
            case SDL_FINGERMOTION: return finger(Phase::Moved, event.tfinger);
            case SDL_FINGERUP: return finger(Phase::Ended, event.tfinger);
            case SDL_MOUSEBUTTONDOWN: return mouse_button(Phase::Began, event.button);
            case SDL_MOUSEBUTTONUP: return mouse_button(Phase::Ended, event.button);
            case SDL_MOUSEMOTION:
                // Motion counts only with the left button held, as a hovering mouse touches
                // nothing.
                if ((event.motion.state & SDL_BUTTON_LMASK) != 0 && event.motion.which != SDL_TOUCH_MOUSEID) {
                    touch(Phase::Moved, MouseFinger, {event.motion.x, event.motion.y});
                }
                return;
            case SDL_KEYUP:
                if (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK) {
                    if (!in_background_) input().release_key(BackKey);
                }
                return;
            default: return;
        }
    }

    Application& application_;
    BundledFiles files_;
    Display display_;
    Mixer mixer_;
    Engine engine_;
    bool in_background_ = false;
    Clock::time_point last_frame_ = Clock::now();
    // Starts at the clock's epoch, so the first frame is timed from now alone.
    Clock::time_point next_frame_;
};

// SDL copies the event into its queue, so the local one may go. Other threads may call this too.
void push(Uint32 type, int code = 0) {
    SDL_Event event{};
    event.user.type = type;
    event.user.code = code;
    SDL_PushEvent(&event);
}

}  // namespace

void run(Application& application, const RunOptions& options) {
    MainLoop(application, options).run();
}

void hand_back_large_buffers() {
#ifdef __GLIBC__
    // Blocks from 256 KiB up are then mapped on their own and go back to the system as soon as
    // they are freed.
    mallopt(M_MMAP_THRESHOLD, 256 << 10);  // fixed, where it would otherwise grow with each large buffer freed
#endif
}

// Going through SDL's queue also wakes a loop that is blocked in the background.
void send_background(bool in_background) {
    push(HostBackground, in_background ? 1 : 0);
}

// The arguments are captured by value, since the posted call may outlive this one.
void send_touch(Phase phase, int finger, Vec2 pixel) {
    post([=] { input().touch(phase, finger, pixel); });
}

void send_back_key() {
    post([] { input().release_key(BackKey); });
}

// Takes the same way as closing the window: handle passes it to the director.
void send_quit() {
    push(SDL_QUIT);
}

std::string program_folder() {
    return taken(SDL_GetBasePath());
}

// SDL creates the folder if need be. The result is empty if it cannot.
std::string user_data_folder(const std::string& application) {
    return taken(SDL_GetPrefPath("", application.c_str()));
}

// True means that the system took the request, not that a page has opened.
bool open_url(const std::string& address) {
    return SDL_OpenURL(address.c_str()) == 0;
}

}  // namespace engine::sdl
