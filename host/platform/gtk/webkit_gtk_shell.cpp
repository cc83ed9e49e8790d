// WebKitGTK 4.1 back end of the platform shell.
#include <gtk/gtk.h>
#include <libsoup/soup.h>
#include <webkit2/webkit2.h>

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "velmora/host/commands.hpp"
#include "velmora/host/mapped_file.hpp"
#include "velmora/host/render_mode.hpp"
#include "gl_probe.hpp"
#include "velmora/host/platform/shell.hpp"

namespace velmora::host::platform {
namespace {

// Delay between answering desktop_quit_app and leaving the loop, so the answer reaches the page.
constexpr guint kQuitDelayMs = 100;

// Requests answered at once on worker threads: mapping a file or decompressing a module never
// waits behind the event loop, and a slow file never holds up the window.
constexpr gint kSchemeWorkers = 4;

struct SchemeSlot {
    SchemeHandler handler;
};

// One request on its way from the event loop to a worker and back.
struct SchemeJob {
    WebKitURISchemeRequest* request;
    const SchemeSlot* slot;
    HttpRequest incoming;
    HttpResponse response;
};

void deleteString(gpointer data) { delete static_cast<std::string*>(data); }
void deleteMapping(gpointer data) { delete static_cast<std::shared_ptr<const MappedFile>*>(data); }

// The body without a copy: a mapped file stays mapped until WebKit lets go of the bytes.
GBytes* bodyBytes(HttpResponse& response) {
    if (response.mappedBody) {
        const std::string_view bytes = response.mappedBody->bytes();
        auto* owner = new std::shared_ptr<const MappedFile>(std::move(response.mappedBody));
        return g_bytes_new_with_free_func(bytes.data(), bytes.size(), deleteMapping, owner);
    }
    auto* body = new std::string(std::move(response.body));
    return g_bytes_new_with_free_func(body->data(), body->size(), deleteString, body);
}

void finishSchemeRequest(WebKitURISchemeRequest* request, HttpResponse response) {
    GBytes* bytes = bodyBytes(response);
    GInputStream* stream = g_memory_input_stream_new_from_bytes(bytes);
    WebKitURISchemeResponse* answer =
        webkit_uri_scheme_response_new(stream, static_cast<gint64>(g_bytes_get_size(bytes)));
    webkit_uri_scheme_response_set_status(answer, static_cast<guint>(response.status),
                                          soup_status_get_phrase(static_cast<guint>(response.status)));
    // Content-Type must be an explicit header: without it fetch() sees no type and
    // WebAssembly.instantiateStreaming refuses the module.
    SoupMessageHeaders* headers = soup_message_headers_new(SOUP_MESSAGE_HEADERS_RESPONSE);
    for (const auto& header : response.headers) {
        soup_message_headers_append(headers, header.name.c_str(), header.value.c_str());
    }
    if (const auto type = response.header("content-type")) {
        webkit_uri_scheme_response_set_content_type(answer, type->c_str());
    }
    webkit_uri_scheme_response_set_http_headers(answer, headers);
    webkit_uri_scheme_request_finish_with_response(request, answer);
    g_object_unref(answer);
    g_object_unref(stream);
    g_bytes_unref(bytes);
}

// Back on the event loop: WebKit's request objects belong to it.
gboolean finishJobOnLoop(gpointer data) {
    std::unique_ptr<SchemeJob> job(static_cast<SchemeJob*>(data));
    finishSchemeRequest(job->request, std::move(job->response));
    g_object_unref(job->request);
    return G_SOURCE_REMOVE;
}

void runJob(gpointer data, gpointer) {
    auto* job = static_cast<SchemeJob*>(data);
    job->response = job->slot->handler(job->incoming);
    g_main_context_invoke_full(nullptr, G_PRIORITY_DEFAULT, finishJobOnLoop, job, nullptr);
}

GThreadPool* schemeWorkers() {
    static GThreadPool* pool = g_thread_pool_new(runJob, nullptr, kSchemeWorkers, FALSE, nullptr);
    return pool;
}

void onSchemeRequest(WebKitURISchemeRequest* request, gpointer data) {
    const auto* slot = static_cast<const SchemeSlot*>(data);
    const char* method = webkit_uri_scheme_request_get_http_method(request);
    const char* path = webkit_uri_scheme_request_get_path(request);
    auto* job = new SchemeJob{
        .request = WEBKIT_URI_SCHEME_REQUEST(g_object_ref(request)),
        .slot = slot,
        .incoming = {.method = method != nullptr ? method : "GET", .path = path != nullptr ? path : ""},
        .response = {}};
    GError* error = nullptr;
    if (g_thread_pool_push(schemeWorkers(), job, &error) == FALSE) {
        // No worker thread: answer here instead.
        g_clear_error(&error);
        job->response = slot->handler(job->incoming);
        finishJobOnLoop(job);
    }
}

std::string messageText(JSCValue* value) {
    if (!jsc_value_is_string(value)) {
        return {};
    }
    // As bytes, so that NUL characters inside the text survive.
    GBytes* bytes = jsc_value_to_string_as_bytes(value);
    gsize size = 0;
    const auto* data = static_cast<const char*>(g_bytes_get_data(bytes, &size));
    std::string text(data != nullptr ? data : "", size);
    g_bytes_unref(bytes);
    return text;
}

class WebKitGtkShell final : public Shell {
public:
    WebKitGtkShell(const ShellOptions& options, bool softwareGl)
        : consoleToStdout_(options.consoleToStdout), softwareGl_(softwareGl) {
        WebKitWebsiteDataManager* manager = webkit_website_data_manager_new(
            "base-data-directory", options.webDataDir.c_str(), "base-cache-directory",
            options.webCacheDir.c_str(), nullptr);
        context_ = webkit_web_context_new_with_website_data_manager(manager);
        g_object_unref(manager);
        contentManager_ = webkit_user_content_manager_new();
        loop_ = g_main_loop_new(nullptr, FALSE);
    }

    ~WebKitGtkShell() override {
        if (window_ != nullptr) {
            gtk_widget_destroy(window_);
        }
        g_object_unref(contentManager_);
        g_object_unref(context_);
        g_main_loop_unref(loop_);
    }

    WebKitGtkShell(const WebKitGtkShell&) = delete;
    WebKitGtkShell& operator=(const WebKitGtkShell&) = delete;

    Result<void> registerScheme(const std::string& scheme, SchemeHandler handler) override {
        schemes_.push_back(std::make_unique<SchemeSlot>(SchemeSlot{std::move(handler)}));
        webkit_web_context_register_uri_scheme(context_, scheme.c_str(), onSchemeRequest, schemes_.back().get(),
                                               nullptr);
        // Secure so the pages get a secure context (crypto.randomUUID and friends); CORS-enabled
        // so the application's pages may fetch from the asset scheme.
        WebKitSecurityManager* security = webkit_web_context_get_security_manager(context_);
        webkit_security_manager_register_uri_scheme_as_secure(security, scheme.c_str());
        webkit_security_manager_register_uri_scheme_as_cors_enabled(security, scheme.c_str());
        return {};
    }

    void addUserScript(const std::string& source, ScriptTime time) override {
        WebKitUserScript* script = webkit_user_script_new(
            source.c_str(), WEBKIT_USER_CONTENT_INJECT_TOP_FRAME,
            time == ScriptTime::DocumentStart ? WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_START
                                              : WEBKIT_USER_SCRIPT_INJECT_AT_DOCUMENT_END,
            nullptr, nullptr);
        webkit_user_content_manager_add_script(contentManager_, script);
        webkit_user_script_unref(script);
    }

    void setBridgeHandler(const std::string& name, BridgeHandler handler) override {
        bridge_ = std::move(handler);
        webkit_user_content_manager_register_script_message_handler_with_reply(contentManager_, name.c_str(),
                                                                               nullptr);
        const std::string signal = "script-message-with-reply-received::" + name;
        g_signal_connect(contentManager_, signal.c_str(), G_CALLBACK(onScriptMessage), this);
    }

    void setNavigationFilter(NavigationFilter filter) override { navigationFilter_ = std::move(filter); }

    Result<void> openWindow(const WindowConfig& config, const std::string& url) override {
        if (window_ != nullptr) {
            return Error{"a window is already open"};
        }
        window_ = gtk_window_new(GTK_WINDOW_TOPLEVEL);
        if (window_ == nullptr) {
            return Error{"the window could not be created"};
        }
        const std::string title(config.title);
        const std::string role(config.label);
        gtk_window_set_title(GTK_WINDOW(window_), title.c_str());
        gtk_window_set_role(GTK_WINDOW(window_), role.c_str());
        gtk_window_set_default_size(GTK_WINDOW(window_), config.width, config.height);
        GdkGeometry limits{};
        limits.min_width = config.minWidth;
        limits.min_height = config.minHeight;
        gtk_window_set_geometry_hints(GTK_WINDOW(window_), nullptr, &limits, GDK_HINT_MIN_SIZE);
        gtk_window_set_resizable(GTK_WINDOW(window_), config.resizable ? TRUE : FALSE);
        if (config.centred) {
            gtk_window_set_position(GTK_WINDOW(window_), GTK_WIN_POS_CENTER);
        }
        g_signal_connect(window_, "destroy", G_CALLBACK(onWindowDestroyed), this);
        g_signal_connect(window_, "window-state-event", G_CALLBACK(onWindowState), this);

        GtkWidget* view = GTK_WIDGET(g_object_new(WEBKIT_TYPE_WEB_VIEW, "web-context", context_,
                                                  "user-content-manager", contentManager_, nullptr));
        webView_ = WEBKIT_WEB_VIEW(view);
        WebKitSettings* settings = webkit_web_view_get_settings(webView_);
        webkit_settings_set_enable_write_console_messages_to_stdout(settings, consoleToStdout_ ? TRUE : FALSE);
        webkit_settings_set_javascript_can_open_windows_automatically(settings, FALSE);
        g_signal_connect(view, "decide-policy", G_CALLBACK(onDecidePolicy), this);
        gtk_container_add(GTK_CONTAINER(window_), view);
        webkit_web_view_load_uri(webView_, url.c_str());
        gtk_widget_show_all(window_);
        return {};
    }

    int run() override {
        if (window_ != nullptr) {
            g_main_loop_run(loop_);
        }
        return exitCode_;
    }

    bool softwareGl() const override { return softwareGl_; }

    Result<bool> isFullscreen() override {
        if (window_ == nullptr) {
            return Error{"the window is not open"};
        }
        return fullscreen_;
    }

    Result<void> setFullscreen(bool fullscreen) override {
        if (window_ == nullptr) {
            return Error{"the window is not open"};
        }
        // Remember the request at once: the window manager confirms later, and a second toggle
        // before that must still undo the first.
        fullscreen_ = fullscreen;
        if (fullscreen) {
            gtk_window_fullscreen(GTK_WINDOW(window_));
        } else {
            gtk_window_unfullscreen(GTK_WINDOW(window_));
        }
        return {};
    }

    void requestQuit() override {
        exitCode_ = 0;
        g_timeout_add(kQuitDelayMs, onQuitTimeout, loop_);
    }

    Result<void> openUrl(const std::string& url) override {
        // The opener gets the URL as its own argument; no shell ever parses it.
        gchar* argv[] = {const_cast<gchar*>("xdg-open"), const_cast<gchar*>(url.c_str()), nullptr};
        GError* error = nullptr;
        if (!g_spawn_async(nullptr, argv, nullptr, G_SPAWN_SEARCH_PATH, nullptr, nullptr, nullptr, &error)) {
            std::string cause = error != nullptr ? error->message : "unknown error";
            g_clear_error(&error);
            return Error{"xdg-open start failed: " + cause};
        }
        return {};
    }

private:
    static gboolean onScriptMessage(WebKitUserContentManager*, JSCValue* value, WebKitScriptMessageReply* reply,
                                    gpointer data) {
        auto* self = static_cast<WebKitGtkShell*>(data);
        const Result<std::string> answer =
            self->bridge_ ? self->bridge_(messageText(value)) : Result<std::string>(Error{"no bridge handler"});
        // JSON escapes every NUL, so the reply text survives the C string whole.
        const std::string replyText = bridgeReply(answer);
        JSCValue* text = jsc_value_new_string(jsc_value_get_context(value), replyText.c_str());
        webkit_script_message_reply_return_value(reply, text);
        g_object_unref(text);
        return TRUE;
    }

    static gboolean onDecidePolicy(WebKitWebView*, WebKitPolicyDecision* decision, WebKitPolicyDecisionType type,
                                   gpointer data) {
        const auto* self = static_cast<const WebKitGtkShell*>(data);
        if (type != WEBKIT_POLICY_DECISION_TYPE_NAVIGATION_ACTION &&
            type != WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            return FALSE;
        }
        // One window only: pages never open others.
        if (type == WEBKIT_POLICY_DECISION_TYPE_NEW_WINDOW_ACTION) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        WebKitNavigationAction* action =
            webkit_navigation_policy_decision_get_navigation_action(WEBKIT_NAVIGATION_POLICY_DECISION(decision));
        const char* uri = webkit_uri_request_get_uri(webkit_navigation_action_get_request(action));
        if (self->navigationFilter_ && !self->navigationFilter_(uri != nullptr ? uri : "")) {
            webkit_policy_decision_ignore(decision);
            return TRUE;
        }
        return FALSE;
    }

    static gboolean onWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
        auto* self = static_cast<WebKitGtkShell*>(data);
        if ((event->changed_mask & GDK_WINDOW_STATE_FULLSCREEN) != 0) {
            self->fullscreen_ = (event->new_window_state & GDK_WINDOW_STATE_FULLSCREEN) != 0;
        }
        return FALSE;
    }

    static void onWindowDestroyed(GtkWidget*, gpointer data) {
        auto* self = static_cast<WebKitGtkShell*>(data);
        self->window_ = nullptr;
        self->webView_ = nullptr;
        g_main_loop_quit(self->loop_);
    }

    static gboolean onQuitTimeout(gpointer loop) {
        g_main_loop_quit(static_cast<GMainLoop*>(loop));
        return G_SOURCE_REMOVE;
    }

    bool consoleToStdout_;
    bool softwareGl_;
    WebKitWebContext* context_ = nullptr;
    WebKitUserContentManager* contentManager_ = nullptr;
    GMainLoop* loop_ = nullptr;
    GtkWidget* window_ = nullptr;
    WebKitWebView* webView_ = nullptr;
    std::vector<std::unique_ptr<SchemeSlot>> schemes_;
    BridgeHandler bridge_;
    NavigationFilter navigationFilter_;
    bool fullscreen_ = false;
    int exitCode_ = 0;
};

// Which renderer draws GL here, asked before the web context exists so that its environment,
// which the web process inherits, can still be set.
GlRenderer detectRenderer() {
    const auto forced = forcedRenderer(g_getenv("VELMORA_RENDERER"));
    const GlRenderer renderer = forced ? *forced : classifyRenderer(probeGlRenderer());
    if (!renderSettingsFor(renderer).dmabufRenderer) {
        // No GPU buffers to share: without this WebKit first waits for them at start.
        g_setenv("WEBKIT_DISABLE_DMABUF_RENDERER", "1", FALSE);
    }
    return renderer;
}

}  // namespace

Result<std::unique_ptr<Shell>> createShell(const ShellOptions& options) {
    // The web process inherits this environment. JavaScriptCore's optimising WebAssembly tier
    // (OMG) recompiles the rules engine in the background for ~80 MB more web-process memory and
    // no gain for the engine's short calls (bots' workload 82 ms without it, 101 ms with it); the
    // baseline tier alone stays fast (turning that off as well costs 7x). Not overwritten, so a
    // launch can still choose another tier.
    g_setenv("JSC_useOMGJIT", "false", FALSE);
    if (gtk_init_check(nullptr, nullptr) == FALSE) {
        return Error{"cannot open a display (is DISPLAY or WAYLAND_DISPLAY set?)"};
    }
    const GlRenderer renderer = detectRenderer();
    return std::unique_ptr<Shell>(std::make_unique<WebKitGtkShell>(options, renderer != GlRenderer::Hardware));
}

}  // namespace velmora::host::platform
