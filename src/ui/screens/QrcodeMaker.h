#pragma once

#include <memory>
#include <string>

namespace engine {
class SceneObject;
class Texture2D;
class UITexture;
}  // namespace engine

namespace client {

// Turns a text into a blue-on-white QR code picture on a UI texture.
class QrcodeMaker {
public:
    static constexpr int kSize = 256;
    // The UI template with the texture widget the code is shown on.
    static constexpr int kTemplateId = 499;

    // The code's picture at the size, its modules (50, 148, 229), the rest
    // white; null with the writer's reason logged for a text it refuses.
    static std::shared_ptr<engine::Texture2D> MakePicture(const std::string& text, int width, int height);
    // A new template 499 under the game panel showing the code at 256 x 256;
    // null (logged) when the text is refused or the template is missing.
    static engine::SceneObject* CreateQrcode(const std::string& text);
    // The widget at 256 x 256 showing the code of the text.
    static void SetQrcode(const std::string& text, engine::UITexture* texture);
};

}  // namespace client
