/*
 * Loads a player's head and shows either a picture or a built-in sprite. Load starts LoadRoutine,
 * which tries the shared HeadTextureCache, then settles "pic" and empty urls with a sprite, and
 * takes other urls from the head folder or the web. Show and Fail are the two ends of a picture
 * load: both update the widget and report to onLoadHeadCompleted. The cache is given the encoded
 * bytes, so a hit is decoded again into a new texture.
 */
#include "net/http/PlayerHeadCreater.h"

#include <algorithm>
#include <climits>

#include "engine/assets/WebRequest.h"
#include "engine/core/Application.h"
#include "engine/core/SceneObject.h"
#include "engine/runtime/CompositeFormat.h"
#include "engine/runtime/Hash.h"
#include "engine/ui/UIAtlas.h"
#include "engine/ui/UISprite.h"
#include "engine/ui/UITexture.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/LuaCallHelper.h"
#include "net/http/HeadTextureCache.h"
#include "startup/res/SpriteAtlasManager.h"

namespace client {

namespace {

std::string UrlMd5(const std::string& url) {
    return url.empty() ? std::string() : engine::Md5Hex(engine::AsBytes(url));
}

std::shared_ptr<engine::Texture2D> Decode(const engine::Bytes& data, const std::string& source) {
    auto texture = std::make_shared<engine::Texture2D>();
    if (!texture->LoadImage(data, source)) return nullptr;
    return texture;
}

bool IsGif(const engine::WebRequest& r) {
    return r.Text().find("GIF89") != std::string::npos;
}

// "pic_7" -> 7: the integer after the first four characters.
int HeadIdOf(const std::string& url) {
    // "pic_" has nothing after the prefix and gives 0, "pic_x" makes stoi throw and gives 0, and
    // "pic_12x" gives 12 because stoi ignores what follows the digits.
    if (url.size() <= 4) return 0;
    try {
        return std::stoi(url.substr(4));
    } catch (const std::exception&) {
        return 0;
    }
}

}  // namespace

void PlayerHeadCreater::SetUp(engine::UITexture* texture, engine::UISprite* defaultHead, bool flag) {
    texture_ = texture;
    defaultHead_ = defaultHead;
    flag_ = flag;
}

std::string PlayerHeadCreater::HeadFolder() {
    return engine::Application::persistentDataPath() + "/headIcons";
}

void PlayerHeadCreater::Load(const std::string& url) {
    // An inactive object drops the request without a report, so a caller must activate it before
    // loading.
    if (!sceneObject() || !sceneObject()->activeInHierarchy()) return;
    // A running load is stopped first; otherwise a slow older picture could arrive later and
    // replace the newer one.
    StopAllRoutines();
    StartRoutine(LoadRoutine(url));
}

void PlayerHeadCreater::SetDefaultActive(bool active) {
    if (auto* d = defaultHead_.Get()) d->sceneObject()->SetActive(active);
}

void PlayerHeadCreater::Show(std::shared_ptr<engine::Texture2D> texture, const std::string& source) {
    shown_ = std::move(texture);
    if (auto* w = texture_.Get()) {
        w->SetTexture(source, shown_->width(), shown_->height());
        w->sceneObject()->SetActive(true);
    }
    if (onLoadHeadCompleted) onLoadHeadCompleted(true);
}

void PlayerHeadCreater::Fail() {
    if (onLoadHeadCompleted) onLoadHeadCompleted(false);
    shown_.reset();
    if (auto* w = texture_.Get()) {
        w->SetTexture("", 0, 0);
        w->sceneObject()->SetActive(false);
    }
}

std::string PlayerHeadCreater::HeadSpriteName(int headId) const {
    auto result = LuaCallHelper::CallLuaFunction("HeadInfoLogic.GetHeadIconPicNameById", {headId, flag_});
    // No result, an empty list or a first value that is not text all give an empty name, for which
    // LoadRoutine looks up no atlas.
    if (!result || result->empty() || !(*result)[0].IsString()) return {};
    return (*result)[0].AsString();
}

engine::Routine PlayerHeadCreater::LoadRoutine(std::string url) {
    const std::string key = UrlMd5(url);
    auto& cache = HeadTextureCache::instance();
    if (auto bytes = cache.Get(key)) {
        // Bytes that do not decode are no error: the load goes on below as if nothing had been
        // cached.
        if (auto texture = Decode(engine::ToBytes(*bytes), url)) {
            SetDefaultActive(false);
            Show(texture, url);
            co_return;
        }
    }
    if (url.empty() || url.rfind("pic", 0) == 0) {
        // A built-in head: the sprite named by the scripts, which is also the
        // name of its atlas.
        if (auto* d = defaultHead_.Get()) {
            std::string name = HeadSpriteName(url.empty() ? 0 : HeadIdOf(url));
            engine::UIAtlas* atlas = name.empty() ? nullptr : SpriteAtlasManager::instance().getAtlas(name);
            // A named head whose atlas is missing keeps the sprite it had;
            // head 0 (no url) takes its name in any case.
            if (atlas) d->atlas = atlas;
            if (atlas || url.empty()) d->spriteName = name;
            d->sceneObject()->SetActive(true);
        }
        if (auto* w = texture_.Get()) w->sceneObject()->SetActive(false);
        co_return;
    }

    std::shared_ptr<engine::Texture2D> texture;
    engine::Bytes data;
    {
        auto file = engine::WebRequest::Get("file://" + HeadFolder() + "/" + key + ".jpg");
        file->SetMaxBodySize(engine::WebRequest::kMaxPictureBytes);
        file->Send();
        auto* r = file.get();
        co_await engine::WaitUntil([r] { return r->IsDone(); });
        // `data` is filled only together with `texture`, so a file that is missing or not a
        // picture leaves both empty and the web is asked.
        if (!file->IsError() && (texture = Decode(file->Data(), file->Url()))) data = file->Data();
    }
    if (!texture) {
        auto web = engine::WebRequest::Get(url);
        web->SetMaxBodySize(engine::WebRequest::kMaxPictureBytes);
        web->Send();
        auto* r = web.get();
        co_await engine::WaitUntil([r] { return r->IsDone(); });
        if (web->IsError()) {
            GameLogger::LogFormatError("load headIcon error,httpUrl:{0},error={1}", {url, web->Error()});
            Fail();
            co_return;
        }
        if (IsGif(*web)) {
            std::string small = url;
            // Only the first "/100" is replaced: "head/100" becomes "head/40". Without one the
            // same url is asked a second time, and another GIF answer ends in Fail.
            if (auto at = small.find("/100"); at != std::string::npos) small.replace(at, 4, "/40");
            GameLogger::LogYellow(engine::Format("是gif,load小图 smllHttpUrl is ={0}", small));
            web = engine::WebRequest::Get(small);
            web->SetMaxBodySize(engine::WebRequest::kMaxPictureBytes);
            web->Send();
            // The assignment to `web` freed the first request, so `r` has to point at the new one
            // before the wait.
            r = web.get();
            co_await engine::WaitUntil([r] { return r->IsDone(); });
            if (web->IsError() || IsGif(*web)) {
                if (web->IsError())
                    GameLogger::LogFormatError("load headIcon error,httpUrl:{0},error={1}",
                                               {small, web->Error()});
                Fail();
                co_return;
            }
        }
        texture = Decode(web->Data(), web->Url());
        if (!texture) {
            GameLogger::LogFormatError("load headIcon error,httpUrl:{0},error={1}",
                                       {url, std::string("not a picture")});
            Fail();
            co_return;
        }
        data = web->Data();
    }
    // Stored under the key of the url asked for, even when the bytes came from the small variant,
    // so the next load of that url can find them.
    cache.Add(key, std::make_shared<const std::string>(data.begin(), data.end()));
    SetDefaultActive(false);
    Show(texture, url);
}

void PlayerHeadCreater::RaiseDepth(engine::SceneObject* head) {
    if (!head) return;
    int next = 0;
    if (auto* parent = head->parent()) {
        auto widgets = parent->GetComponentsInChildren<engine::UIWidget>(true);
        if (!widgets.empty()) {
            int top = INT_MIN;
            for (auto* w : widgets) top = std::max(top, w->depth);
            // If the highest depth under the parent is 5, `next` is 6 and head widgets at 1 and 2
            // move to 7 and 8, keeping their order. The head's own widgets count towards the
            // highest depth, so a second call raises them again, to 16 and 17.
            next = top + 1;
        }
    }
    for (auto* w : head->GetComponentsInChildren<engine::UIWidget>(true)) w->depth += next;
}

}  // namespace client
