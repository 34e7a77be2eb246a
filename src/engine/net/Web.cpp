/*
 * Sends HTTP requests through one shared curl multi handle without blocking the frame. Send keeps
 * a Transfer in its coroutine and waits for the `done` flag. Update lets curl work, finds the
 * Transfer behind each finished handle and calls Finish, so requests advance just while something
 * calls Update. WaitUntilIdle does that in a blocking loop.
 */
#include "engine/net/Web.h"

#include <curl/curl.h>
#include <fmt/format.h>

#include <chrono>

namespace Web {
namespace {

// Counts transfers neither finished nor aborted. Finish takes a transfer off, or else its
// destructor does, as `done` tells them apart.
int transfersUnderWay = 0;

CURLM* Multi() {
    static CURLM* const multi = (curl_global_init(CURL_GLOBAL_DEFAULT), curl_multi_init());
    return multi;
}

/// One request on the wire. It lives in the coroutine that sent it, so a cancelled task aborts it.
class Transfer {
public:
    // curl keeps `this` and the address of the body, so a Transfer must stay where it is, with
    // `request_` unchanged, until its handle is removed.
    explicit Transfer(Request request) : request_(std::move(request)) {
        CURLM* multi = Multi();
        easy_.reset(curl_easy_init());
        Set(CURLOPT_URL, request_.url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_FOLLOWLOCATION, 1L);
        Set(CURLOPT_MAXREDIRS, 5L);
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_TIMEOUT_MS, static_cast<long>(request_.timeoutSeconds * 1000));
        Set(CURLOPT_PRIVATE, this);
        Set(CURLOPT_WRITEDATA, this);
        Set(CURLOPT_WRITEFUNCTION, &Transfer::Receive);
        if (request_.post) {
            Set(CURLOPT_POSTFIELDSIZE, static_cast<long>(request_.body.size()));
            Set(CURLOPT_POSTFIELDS, request_.body.c_str());
        }
        if (!request_.contentType.empty()) {
            headers_.reset(curl_slist_append(nullptr, ("Content-Type: " + request_.contentType).c_str()));
            Set(CURLOPT_HTTPHEADER, headers_.get());
        }
        curl_multi_add_handle(multi, easy_.get());
        ++transfersUnderWay;
    }

    ~Transfer() {
        curl_multi_remove_handle(Multi(), easy_.get());
        if (!done) --transfersUnderWay;
    }

    void Finish(CURLcode result) {
        long status = 0;
        curl_easy_getinfo(easy_.get(), CURLINFO_RESPONSE_CODE, &status);
        // A 404 that arrives intact gives the error "HTTP 404" and keeps its body; a failed
        // transfer gives curl's own words.
        response.ok = result == CURLE_OK && status < 400;
        if (!response.ok) response.error = result ? curl_easy_strerror(result) : fmt::format("HTTP {}", status);
        // What came of an answer that was too long is only its beginning, which nobody should read.
        if (result == CURLE_WRITE_ERROR) response.body.clear();
        done = true;
        --transfersUnderWay;
    }

    Response response;
    bool done = false;

private:
    // curl_easy_setopt is variadic and cannot convert its argument, so numbers for these options
    // must be passed as long.
    void Set(CURLoption option, auto value) { curl_easy_setopt(easy_.get(), option, value); }

    static size_t Receive(char* bytes, size_t, size_t count, Transfer* self) {
        // Taking fewer bytes than offered makes curl stop with CURLE_WRITE_ERROR. With 900 bytes
        // held and a limit of 1000, a chunk of 200 is refused whole.
        if (self->response.body.size() + count > self->request_.mostBytes) return 0;
        self->response.body.append(bytes, count);
        return count;
    }

    Request request_;
    // Declared before `easy_`, so the handle that uses this list is cleaned up first.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> headers_{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> easy_{nullptr, &curl_easy_cleanup};
};

}  // namespace

Async<Response> Send(Request request) {
    if (!request.url.starts_with("http://") && !request.url.starts_with("https://")) {
        co_return Response{.error = "no web address"};
    }
    Transfer transfer(std::move(request));
    co_await Until([&] { return transfer.done; });
    co_return std::move(transfer.response);
}

std::string Escape(const std::string& text) {
    const std::unique_ptr<char, decltype(&curl_free)> escaped(
        curl_easy_escape(nullptr, text.c_str(), static_cast<int>(text.size())), &curl_free);
    return escaped ? escaped.get() : "";
}

std::string EncodeForm(const std::vector<std::pair<std::string, std::string>>& fields) {
    std::string form;
    // The fields a = "1 2" and b = "&" give a=1%202&b=%26.
    for (const auto& [name, value] : fields) form += (form.empty() ? "" : "&") + Escape(name) + "=" + Escape(value);
    return form;
}

void Update() {
    if (transfersUnderWay == 0) return;
    int count = 0;
    curl_multi_perform(Multi(), &count);
    while (const CURLMsg* message = curl_multi_info_read(Multi(), &count)) {
        Transfer* transfer = nullptr;
        curl_easy_getinfo(message->easy_handle, CURLINFO_PRIVATE, &transfer);
        if (message->msg == CURLMSG_DONE) transfer->Finish(message->data.result);
    }
}

bool WaitUntilIdle(float seconds) {
    constexpr int kPollMillis = 20;
    // Real frame time stands still while this blocks, so the deadline needs a clock of its own.
    // Waiting tasks are not resumed here; their transfers are merely marked done.
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<float>(seconds);
    for (Update(); transfersUnderWay > 0 && std::chrono::steady_clock::now() < end; Update()) {
        curl_multi_poll(Multi(), nullptr, 0, kPollMillis, nullptr);
    }
    return transfersUnderWay == 0;
}

}  // namespace Web
