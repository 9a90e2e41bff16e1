/*
 * Shows the page on the main thread after a worker has raised the flag.
 */
#include "update/Md5CheckingPage.h"

#include "update/IUpdateScreen.h"

namespace client {

void Md5CheckingPage::Show() {
    ShowRoot();
}

void Md5CheckingPage::Hide() {
    UpdatePage::Hide();
    // Drops a flag raised meanwhile, so the next Step does not bring the page back.
    pending_->store(false);
}

void Md5CheckingPage::Step() {
    // Reads and clears in one atomic step, so one raised flag shows the page once.
    if (!pending_->exchange(false)) return;
    screen_.HideOtherUi();
    Show();
}

}  // namespace client
