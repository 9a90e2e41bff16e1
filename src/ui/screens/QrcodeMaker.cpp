/*
 * Draws a text as a QR code and puts it on a UI texture, either inside a freshly instantiated
 * template or on a widget the caller already has. Both ways go through MakePicture, which
 * recolours the writer's output. A null picture means the text was refused, and the texture's
 * image is then left alone.
 */
#include "ui/screens/QrcodeMaker.h"

#include "engine/core/SceneObject.h"
#include "engine/render/QrCodeWriter.h"
#include "engine/render/Texture2D.h"
#include "engine/ui/UITexture.h"
#include "foundation/log/GameLogger.h"
#include "foundation/util/GlobalObjs.h"
#include "startup/res/ResourceManager.h"

namespace client {

std::shared_ptr<engine::Texture2D> QrcodeMaker::MakePicture(const std::string& text, int width, int height) {
    engine::QrCodeWriter::Result r = engine::QrCodeWriter::Write(text, width, height, 1);
    if (!r.picture) {
        GameLogger::LogError("QrcodeMaker: no QR code for the text: " + r.error);
        return nullptr;
    }
    engine::Texture2D& p = *r.picture;
    // Pixels with a zero top byte, the alpha, become opaque blue; the others keep the writer's
    // colour.
    for (int y = 0; y < p.height(); ++y)
        for (int x = 0; x < p.width(); ++x)
            if ((p.GetPixel(x, y) >> 24) == 0) p.SetPixel(x, y, 50, 148, 229, 255);
    p.Apply();
    return r.picture;
}

engine::SceneObject* QrcodeMaker::CreateQrcode(const std::string& text) {
    // The picture is made before the template, so a refused text leaves no object behind in the
    // scene.
    auto picture = MakePicture(text, kSize, kSize);
    if (!picture) return nullptr;
    engine::SceneObject* obj = ResourceManager::instance().InstantiateSceneObject(kTemplateId);
    if (!obj) return nullptr;
    if (engine::SceneObject* panel = GlobalObjs::s_gamePanel.Get()) obj->SetParent(panel, false);
    auto* texture = obj->GetComponentInChildren<engine::UITexture>(true);
    if (!texture) {
        GameLogger::LogError("QrcodeMaker.CreateQrcode: template " + std::to_string(kTemplateId) +
                             " has no UITexture");
        engine::Destroy(obj);
        return nullptr;
    }
    texture->SetDimensions(kSize, kSize);
    texture->SetTexture(std::move(picture));
    return obj;
}

void QrcodeMaker::SetQrcode(const std::string& text, engine::UITexture* texture) {
    if (!texture) {
        GameLogger::LogError("QrcodeMaker.SetQrcode: no texture widget");
        return;
    }
    // Resized first because the picture takes its size from the widget. A refused text therefore
    // still resizes the widget but keeps its old image.
    texture->SetDimensions(kSize, kSize);
    if (auto picture = MakePicture(text, texture->width, texture->height))
        texture->SetTexture(std::move(picture));
}

}  // namespace client
