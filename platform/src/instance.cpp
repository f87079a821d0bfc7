// The single running copy.
//
// A process that finds no running copy of itself takes a per-user local
// socket (a UNIX stream socket in the abstract namespace) whose name comes
// from the user id, the data folder, the case-folded class and the exact
// title: a copy runs once per user and data folder, as once per device.  Binding is
// atomic, so of two programs started at the same moment exactly one wins; the
// other connects and gets a Kind::Remote handle.  Calls on a remote handle
// are requests with a reply, answered by the owner on its user-interface
// thread (Serve), against the main window it registered.
//
// Frames on the wire: a fixed header (magic, operation, sequence number,
// payload length) and a small payload.  The first frame of a connection is
// the greeting, which carries the exact class and title, so that a shortened
// (hashed) name can never join two different programs.
#include <fcntl.h>
#include <poll.h>
#include <sys/epoll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <sys/un.h>
#include <time.h>
#include <unistd.h>

#include <cerrno>
#include <cstddef>
#include <cstring>
#include <deque>
#include <string>
#include <vector>

#include "internal.h"

namespace lf {

namespace {

constexpr uint32_t kMagic = 0x3149464C;  // "LFI1"
constexpr int kDefaultTimeoutMs = 2000;
constexpr size_t kMaxName = sizeof(sockaddr_un::sun_path) - 1;  // after the leading NUL
constexpr uint32_t kMaxPayload = 4096;
constexpr size_t kMaxBuffered = 64 * 1024;
constexpr size_t kMaxConnections = 16;
constexpr size_t kMaxPending = 256;

enum Op : uint16_t {
    OpHello = 1,
    OpSetForeground = 2,
    OpGetRect = 3,
    OpFullScreen = 4,
    OpMove = 5,
    OpReply = 0x80,
};

struct FrameHeader {
    uint32_t magic;
    uint16_t op;
    uint16_t reserved;
    uint32_t seq;
    uint32_t length;
};

// Arguments of a request, and the reply: result, then a rectangle.
struct Args {
    int32_t v[5];
};

struct Connection {
    int id = 0;
    int fd = -1;
    bool greeted = false;
    std::string in;
};

struct Owned {
    int id = 0;
    std::u16string identity;  // folded class, NUL, title
    int listenFd = -1;
    HWND hwnd = nullptr;      // the main window, once created
    std::vector<Connection> connections;
};

struct Request {
    int ownedId;
    int connectionId;
    uint32_t seq;
    uint16_t op;
    Args args;
};

struct Remote {
    std::string name;
    int fd = -1;
    uint32_t seq = 0;
    std::string in;
};

struct State {
    std::vector<Owned> owned;
    std::deque<Request> pending;  // read, not yet applied (held while no window)
    HandleTable<Remote> remotes{Kind::Remote};
    int epollFd = -1;  // what PollFd hands to the hosts
    int wakeFd = -1;   // signalled when held requests can be applied
    pid_t creator = 0;
    int nextId = 1;
    int timeoutMs = kDefaultTimeoutMs;
};

State& S() {
    static State s;
    return s;
}

// ---------------------------------------------------------------------------
// Names
// ---------------------------------------------------------------------------
std::u16string Identity(LPCWSTR className, LPCWSTR title) {
    std::u16string id;
    for (const WCHAR* p = className; *p; ++p) id += (*p >= u'A' && *p <= u'Z') ? WCHAR(*p + 32) : *p;
    id += u'\0';
    for (const WCHAR* p = title; *p; ++p) id += *p;
    return id;
}

// Letters, digits, '.', '_' and '-' stand as they are; every other unit is
// "%" and four hex digits, so that distinct texts give distinct names.
void Escape(std::string& out, std::u16string_view text) {
    static const char hex[] = "0123456789abcdef";
    for (char16_t c : text) {
        bool plain = (c >= u'a' && c <= u'z') || (c >= u'A' && c <= u'Z') ||
                     (c >= u'0' && c <= u'9') || c == u'.' || c == u'_' || c == u'-';
        if (plain) {
            out += char(c);
        } else {
            out += '%';
            for (int shift = 12; shift >= 0; shift -= 4) out += hex[(c >> shift) & 0xF];
        }
    }
}

uint64_t Fnv1a(std::u16string_view text, uint64_t basis) {
    uint64_t h = basis;
    for (char16_t c : text) {
        for (int b = 0; b < 2; ++b) {
            h ^= uint8_t(c >> (8 * b));
            h *= 0x100000001B3ULL;
        }
    }
    return h;
}

// "lumenfold/<uid>/<data>/<class>/<title>", <data> the hash of the data
// folder, or, when that is too long for a socket name,
// "lumenfold/<uid>/<data>/#<hash>" (an escaped class never holds '#').
std::string SocketName(const std::u16string& identity) {
    char data[24];
    snprintf(data, sizeof data, "%016llx",
             (unsigned long long)Fnv1a(ToU16(Config().dataDir.c_str()), 0xCBF29CE484222325ULL));
    std::string base = "lumenfold/" + std::to_string(geteuid()) + "/" + data + "/";
    size_t nul = identity.find(u'\0');
    std::u16string_view view(identity);
    std::string name = base;
    Escape(name, view.substr(0, nul));
    name += '/';
    Escape(name, view.substr(nul + 1));
    if (name.size() <= kMaxName) return name;
    char digest[40];
    snprintf(digest, sizeof digest, "#%016llx%016llx",
             (unsigned long long)Fnv1a(view, 0xCBF29CE484222325ULL),
             (unsigned long long)Fnv1a(view, 0x84222325CBF29CE4ULL));
    return base + digest;
}

socklen_t Address(const std::string& name, sockaddr_un& addr) {
    memset(&addr, 0, sizeof addr);
    addr.sun_family = AF_UNIX;
    memcpy(addr.sun_path + 1, name.data(), name.size());
    return socklen_t(offsetof(sockaddr_un, sun_path) + 1 + name.size());
}

bool PeerIsUs(int fd) {
    ucred cred{};
    socklen_t len = sizeof cred;
    return getsockopt(fd, SOL_SOCKET, SO_PEERCRED, &cred, &len) == 0 && cred.uid == geteuid();
}

// ---------------------------------------------------------------------------
// Frames
// ---------------------------------------------------------------------------
bool SendFrame(int fd, uint16_t op, uint32_t seq, const void* payload, uint32_t length) {
    std::string frame(sizeof(FrameHeader) + length, '\0');
    FrameHeader h{kMagic, op, 0, seq, length};
    memcpy(frame.data(), &h, sizeof h);
    if (length) memcpy(frame.data() + sizeof h, payload, length);
    size_t sent = 0;
    while (sent < frame.size()) {
        ssize_t n = send(fd, frame.data() + sent, frame.size() - sent, MSG_NOSIGNAL | MSG_DONTWAIT);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;  // a full buffer means a peer that reads nothing
        sent += size_t(n);
    }
    return true;
}

enum class Take { None, Frame, Bad };

// Takes one whole frame off the front of a buffer.
Take TakeFrame(std::string& buffer, FrameHeader& h, std::string& payload) {
    if (buffer.size() < sizeof h) return Take::None;
    memcpy(&h, buffer.data(), sizeof h);
    if (h.magic != kMagic || h.length > kMaxPayload) return Take::Bad;
    if (buffer.size() < sizeof h + h.length) return Take::None;
    payload.assign(buffer, sizeof h, h.length);
    buffer.erase(0, sizeof h + h.length);
    return Take::Frame;
}

// Reads what is waiting without blocking.  False on end of stream or error.
bool ReadAvailable(int fd, std::string& buffer) {
    char chunk[4096];
    for (;;) {
        ssize_t n = recv(fd, chunk, sizeof chunk, MSG_DONTWAIT);
        if (n > 0) {
            buffer.append(chunk, size_t(n));
            if (buffer.size() > kMaxBuffered) return false;
            continue;
        }
        if (n < 0 && errno == EINTR) continue;
        if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) return true;
        return false;
    }
}

int64_t NowMs() {
    timespec ts;
    clock_gettime(CLOCK_MONOTONIC, &ts);
    return int64_t(ts.tv_sec) * 1000 + ts.tv_nsec / 1000000;
}

// Waits until a reply with this sequence number comes, or the deadline
// passes.  Replies to earlier requests that timed out are skipped.
enum class Wait { Reply, Timeout, Closed };
Wait AwaitReply(int fd, std::string& buffer, uint32_t seq, int64_t deadline, std::string& payload) {
    for (;;) {
        FrameHeader h;
        Take t;
        while ((t = TakeFrame(buffer, h, payload)) == Take::Frame)
            if (h.op == OpReply && h.seq == seq) return Wait::Reply;
        if (t == Take::Bad) return Wait::Closed;
        int64_t left = deadline - NowMs();
        if (left <= 0) return Wait::Timeout;
        pollfd p{fd, POLLIN, 0};
        int r = poll(&p, 1, int(left));
        if (r < 0 && errno != EINTR) return Wait::Closed;
        if (r > 0 && !ReadAvailable(fd, buffer)) {
            // The stream ended; a reply may still be in what was read.
            while (TakeFrame(buffer, h, payload) == Take::Frame)
                if (h.op == OpReply && h.seq == seq) return Wait::Reply;
            return Wait::Closed;
        }
    }
}

// ---------------------------------------------------------------------------
// The owner's side
// ---------------------------------------------------------------------------
void EnsurePoller() {
    State& s = S();
    if (s.epollFd >= 0) return;
    s.epollFd = epoll_create1(EPOLL_CLOEXEC);
    s.wakeFd = eventfd(0, EFD_NONBLOCK | EFD_CLOEXEC);
    s.creator = getpid();
    epoll_event ev{};
    ev.events = EPOLLIN;
    epoll_ctl(s.epollFd, EPOLL_CTL_ADD, s.wakeFd, &ev);
}

void Watch(int fd) {
    epoll_event ev{};
    ev.events = EPOLLIN;
    epoll_ctl(S().epollFd, EPOLL_CTL_ADD, fd, &ev);
}

// Closes a descriptor the poller watches.  The poller is left alone in a
// forked child, which shares it with its parent.
void Unwatch(int fd) {
    State& s = S();
    if (s.epollFd >= 0 && s.creator == getpid()) epoll_ctl(s.epollFd, EPOLL_CTL_DEL, fd, nullptr);
    close(fd);
}

Owned* FindOwned(int id) {
    for (Owned& o : S().owned)
        if (o.id == id) return &o;
    return nullptr;
}

void DropPending(int ownedId, int connectionId) {
    auto& q = S().pending;
    for (auto it = q.begin(); it != q.end();)
        if (it->ownedId == ownedId && (connectionId == 0 || it->connectionId == connectionId))
            it = q.erase(it);
        else
            ++it;
}

void Release(size_t index) {
    State& s = S();
    Owned& o = s.owned[index];
    for (Connection& c : o.connections) Unwatch(c.fd);
    Unwatch(o.listenFd);
    DropPending(o.id, 0);
    s.owned.erase(s.owned.begin() + std::ptrdiff_t(index));
}

void Signal() {
    uint64_t one = 1;
    if (S().wakeFd >= 0) (void)!write(S().wakeFd, &one, sizeof one);
}

void Accept(Owned& o) {
    for (;;) {
        int fd = accept4(o.listenFd, nullptr, nullptr, SOCK_NONBLOCK | SOCK_CLOEXEC);
        if (fd < 0) {
            if (errno == EINTR) continue;
            return;
        }
        if (!PeerIsUs(fd) || o.connections.size() >= kMaxConnections) {
            close(fd);
            continue;
        }
        Connection c;
        c.id = S().nextId++;
        c.fd = fd;
        o.connections.push_back(std::move(c));
        Watch(fd);
    }
}

// Reads a connection's frames: the greeting is answered at once, requests
// join the queue.  False when the connection is to be closed.
bool ReadRequests(Owned& o, Connection& c) {
    bool open = ReadAvailable(c.fd, c.in);
    FrameHeader h;
    std::string payload;
    Take t;
    while ((t = TakeFrame(c.in, h, payload)) == Take::Frame) {
        if (h.op == OpHello) {
            bool same = payload.size() == o.identity.size() * sizeof(char16_t) &&
                        memcmp(payload.data(), o.identity.data(), payload.size()) == 0;
            Args reply{{same ? TRUE : FALSE, 0, 0, 0, 0}};
            SendFrame(c.fd, OpReply, h.seq, &reply, sizeof reply);
            if (!same) return false;
            c.greeted = true;
            continue;
        }
        bool known = h.op >= OpSetForeground && h.op <= OpMove;
        if (!c.greeted || !known || payload.size() != sizeof(Args) ||
            S().pending.size() >= kMaxPending)
            return false;
        Request r{o.id, c.id, h.seq, h.op, {}};
        memcpy(&r.args, payload.data(), sizeof r.args);
        S().pending.push_back(r);
    }
    return open && t != Take::Bad;
}

void PumpOwned(Owned& o) {
    Accept(o);
    for (size_t i = 0; i < o.connections.size();) {
        if (ReadRequests(o, o.connections[i])) {
            ++i;
            continue;
        }
        // Requests already read from a closed connection still apply; their
        // replies go nowhere.
        Unwatch(o.connections[i].fd);
        o.connections.erase(o.connections.begin() + std::ptrdiff_t(i));
    }
}

Args Apply(HWND hwnd, const Request& r) {
    Args out{};
    if (!IsWindow(hwnd)) return out;
    const int32_t* a = r.args.v;
    switch (r.op) {
    case OpSetForeground:
        out.v[0] = SetForegroundWindow(hwnd);
        if (Host* host = CurrentHost()) host->RaiseRequested();
        break;
    case OpGetRect: {
        RECT rc{};
        out.v[0] = GetWindowRect(hwnd, &rc);
        out.v[1] = rc.left, out.v[2] = rc.top, out.v[3] = rc.right, out.v[4] = rc.bottom;
        break;
    }
    case OpFullScreen:
        out.v[0] = SHFullScreen(hwnd, DWORD(a[0]));
        break;
    case OpMove:
        out.v[0] = MoveWindow(hwnd, a[0], a[1], a[2], a[3], a[4]);
        break;
    }
    return out;
}

void Reply(const Request& r, const Args& result) {
    Owned* o = FindOwned(r.ownedId);
    if (!o) return;
    for (Connection& c : o->connections)
        if (c.id == r.connectionId) SendFrame(c.fd, OpReply, r.seq, &result, sizeof result);
}

// ---------------------------------------------------------------------------
// The requester's side
// ---------------------------------------------------------------------------
bool Alive(int fd) {
    pollfd p{fd, POLLRDHUP, 0};
    return poll(&p, 1, 0) == 0 || !(p.revents & (POLLHUP | POLLRDHUP | POLLERR | POLLNVAL));
}

void CloseRemote(Remote& r) {
    if (r.fd >= 0) close(r.fd);
    r.fd = -1;
}

BOOL Ask(HWND remote, Op op, const Args& args, Args* reply) {
    Remote* r = S().remotes.Get(Raw(remote));
    if (!r || r->fd < 0) return FALSE;
    uint32_t seq = ++r->seq;
    if (!SendFrame(r->fd, op, seq, &args, sizeof args)) {
        CloseRemote(*r);
        return FALSE;
    }
    std::string payload;
    Wait w = AwaitReply(r->fd, r->in, seq, NowMs() + S().timeoutMs, payload);
    if (w == Wait::Closed) CloseRemote(*r);
    if (w != Wait::Reply || payload.size() != sizeof(Args)) return FALSE;
    Args out;
    memcpy(&out, payload.data(), sizeof out);
    if (reply) *reply = out;
    return out.v[0] ? TRUE : FALSE;
}

enum class Greeting { Same, Other, Gone };

// Greets the owner at the other end.  An owner too busy to answer within the
// timeout still counts as the running copy.
Greeting Greet(int fd, const std::u16string& identity, int64_t deadline) {
    if (!PeerIsUs(fd)) return Greeting::Other;
    uint32_t length = uint32_t(identity.size() * sizeof(char16_t));
    if (length > kMaxPayload) return Greeting::Other;
    if (!SendFrame(fd, OpHello, 1, identity.data(), length)) return Greeting::Gone;
    std::string buffer, payload;
    switch (AwaitReply(fd, buffer, 1, deadline, payload)) {
    case Wait::Timeout:
        return Greeting::Same;
    case Wait::Closed:
        return Greeting::Gone;
    case Wait::Reply:
        break;
    }
    Args a{};
    if (payload.size() == sizeof a) memcpy(&a, payload.data(), sizeof a);
    return a.v[0] ? Greeting::Same : Greeting::Other;
}

}  // namespace

// ---------------------------------------------------------------------------
namespace instance {

std::string SocketNameOf(LPCWSTR className, LPCWSTR title) {
    return SocketName(Identity(className, title));
}

HWND Find(LPCWSTR className, LPCWSTR title) {
    if (!className || !title) return nullptr;
    State& s = S();
    std::u16string identity = Identity(className, title);
    for (const Owned& o : s.owned)
        if (o.identity == identity) return nullptr;  // this process is the running copy
    std::string name = SocketName(identity);

    HWND known = nullptr;
    s.remotes.ForEach([&](uintptr_t h, Remote* r) {
        if (!known && r->name == name && r->fd >= 0 && Alive(r->fd)) known = As<HWND>(h);
    });
    if (known) return known;

    sockaddr_un addr;
    socklen_t addrLen = Address(name, addr);
    int64_t deadline = NowMs() + s.timeoutMs;
    for (;;) {
        int fd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
        if (fd < 0) return nullptr;
        if (connect(fd, reinterpret_cast<sockaddr*>(&addr), addrLen) == 0) {
            switch (Greet(fd, identity, deadline)) {
            case Greeting::Same: {
                auto r = std::make_unique<Remote>();
                r->name = name;
                r->fd = fd;
                r->seq = 1;
                return As<HWND>(s.remotes.Add(std::move(r)));
            }
            case Greeting::Other:  // another user's or another program's socket: run alone
                close(fd);
                return nullptr;
            case Greeting::Gone:  // the owner ended meanwhile: its name is free again
                close(fd);
                if (NowMs() >= deadline) return nullptr;
                continue;
            }
        }
        int err = errno;
        close(fd);
        if (err == ECONNREFUSED) {
            // Nobody listens: take the name.
            int lfd = socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC | SOCK_NONBLOCK, 0);
            if (lfd < 0) return nullptr;
            if (bind(lfd, reinterpret_cast<sockaddr*>(&addr), addrLen) == 0) {
                if (listen(lfd, int(kMaxConnections)) != 0) {
                    close(lfd);
                    return nullptr;
                }
                EnsurePoller();
                Owned o;
                o.id = s.nextId++;
                o.identity = identity;
                o.listenFd = lfd;
                s.owned.push_back(std::move(o));
                Watch(lfd);
                return nullptr;
            }
            err = errno;
            close(lfd);
            // EADDRINUSE: another start bound it first and is about to listen.
            if (err != EADDRINUSE) return nullptr;
        } else if (err != EAGAIN && err != EINTR) {
            return nullptr;
        }
        if (NowMs() >= deadline) return nullptr;
        usleep(1000);
    }
}

void WindowCreated(HWND hwnd, LPCWSTR className, LPCWSTR title) {
    if (!hwnd || !className || !title) return;
    std::u16string identity = Identity(className, title);
    for (Owned& o : S().owned) {
        if (o.hwnd || o.identity != identity) continue;
        o.hwnd = hwnd;
        for (const Request& r : S().pending)
            if (r.ownedId == o.id) {
                Signal();  // the held requests run at the next Serve
                break;
            }
        return;
    }
}

void WindowDestroyed(HWND hwnd) {
    if (!hwnd) return;
    State& s = S();
    for (size_t i = s.owned.size(); i-- > 0;)
        if (s.owned[i].hwnd == hwnd) Release(i);
}

bool IsRemote(HWND hwnd) { return S().remotes.Get(Raw(hwnd)) != nullptr; }

BOOL SetForeground(HWND remote) { return Ask(remote, OpSetForeground, Args{}, nullptr); }

BOOL GetRect(HWND remote, RECT* rect) {
    if (!rect) return FALSE;
    Args reply{};
    if (!Ask(remote, OpGetRect, Args{}, &reply)) return FALSE;
    *rect = RECT{reply.v[1], reply.v[2], reply.v[3], reply.v[4]};
    return TRUE;
}

BOOL FullScreen(HWND remote, DWORD flags) {
    return Ask(remote, OpFullScreen, Args{{int32_t(flags), 0, 0, 0, 0}}, nullptr);
}

BOOL Move(HWND remote, int x, int y, int w, int h, BOOL repaint) {
    return Ask(remote, OpMove, Args{{x, y, w, h, repaint}}, nullptr);
}

int PollFd() { return S().owned.empty() ? -1 : S().epollFd; }

void Serve() {
    State& s = S();
    if (s.owned.empty()) return;
    uint64_t count;
    while (read(s.wakeFd, &count, sizeof count) > 0) {
    }
    for (Owned& o : s.owned) PumpOwned(o);
    // Apply one request at a time: a window procedure run by a request may
    // serve again (a modal loop), or destroy the window.
    for (;;) {
        auto it = s.pending.begin();
        HWND hwnd = nullptr;
        for (; it != s.pending.end(); ++it) {
            Owned* o = FindOwned(it->ownedId);
            if (o && o->hwnd) {
                hwnd = o->hwnd;
                break;
            }
        }
        if (it == s.pending.end()) return;
        Request r = *it;
        s.pending.erase(it);
        Reply(r, Apply(hwnd, r));
    }
}

void SetRequestTimeout(int ms) { S().timeoutMs = ms > 0 ? ms : kDefaultTimeoutMs; }

}  // namespace instance

void ResetInstance() {
    State& s = S();
    while (!s.owned.empty()) Release(s.owned.size() - 1);
    s.pending.clear();
    s.remotes.ForEach([](uintptr_t, Remote* r) { CloseRemote(*r); });
    s.remotes.Clear();
    if (s.epollFd >= 0) close(s.epollFd);
    if (s.wakeFd >= 0) close(s.wakeFd);
    s.epollFd = s.wakeFd = -1;
    s.timeoutMs = kDefaultTimeoutMs;
    ResetShell();
}

}  // namespace lf
