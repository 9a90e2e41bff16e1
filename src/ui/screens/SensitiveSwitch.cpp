/*
 * Decides at start whether an object is shown, from the server type and four flags, and then
 * refreshes the layout around it. The type comes from a static hook shared by all instances, which
 * has to be set before an object starts to have an effect on it.
 */
#include "ui/screens/SensitiveSwitch.h"

#include "engine/assets/ComponentFields.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/UIGrid.h"
#include "engine/ui/UITable.h"

namespace client {

std::function<int()> SensitiveSwitch::currentServerType;

// Each flag matters for its own type only. Type 2 with official set hides the object whatever the
// other flags are; type 0 or 5 matches nothing and shows it.
bool SensitiveSwitch::IsHiddenOn(int t, bool preview, bool official, bool union_, bool guest) {
    return (t == 1 && preview) || (t == 2 && official) || (t == 3 && union_) || (t == 4 && guest);
}

void SensitiveSwitch::Start() {
    const int t = currentServerType ? currentServerType() : 0;
    sceneObject()->SetActive(!IsHiddenOn(t, escapeIOSPreview, escapeIOSOfficial, escapeUnion, esacpeGuest));
    // Done after SetActive so that the table and grid arrange their children with the new
    // visibility.
    if (engine::SceneObject* parent = sceneObject()->parent()) {
        if (auto* table = parent->GetComponentInParent<engine::UITable>()) table->Reposition();
        if (auto* grid = parent->GetComponentInParent<engine::UIGrid>()) grid->Reposition();
    }
}

void SensitiveSwitch::RegisterType() {
    engine::ComponentRegistry::Register<SensitiveSwitch>(
        "SensitiveSwitch", [](engine::FieldList<SensitiveSwitch>& f) {
            f.Field("escapeIOSPreview", &SensitiveSwitch::escapeIOSPreview)
                .Field("escapeIOSOfficial", &SensitiveSwitch::escapeIOSOfficial)
                .Field("escapeUnion", &SensitiveSwitch::escapeUnion)
                .Field("esacpeGuest", &SensitiveSwitch::esacpeGuest);
        });
}

}  // namespace client
