/*
 * Keeps the player's name in the "sel_name" store and shows it as a greeting in a text field.
 * Focus swaps the greeting for the bare name, and losing focus stores what was typed and puts the
 * greeting back. Each change of the text also decides whether the device id field is visible.
 */
#include "qfgamewrapper/launcher/PlayerNameField.h"

#include "bridges/tavi/TAVI.h"
#include "platform/Application.h"
#include "platform/storage/Storage.h"

namespace qfgamewrapper {

using namespace platform;

namespace {

constexpr auto defaultName = "Player";
constexpr auto greeting = "Welcome ";

Store& nameStore() {
    return Storage::current().store("sel_name");
}

} // namespace

void PlayerNameField::setNameField(TextField& field) {
    // A name still being edited in the former field is stored first, so that the read below finds
    // it.
    finishEditing();
    if (const auto stored = nameStore().data.get("name").asText())
        playerName = *stored;
    else
        store(defaultName);

    cancelCallbacks();
    // The greeting goes in before the handlers are connected, because they use `nameField` and
    // should hear the player's typing only.
    field.setText(greeting + playerName);
    nameField = &field;
    field.focusIn.connect(*this, [this] { beginEditing(); });
    field.focusOut.connect(*this, [this] { finishEditing(); });
    field.textChanged.connect(*this, [this] { revealDeviceIdFor(nameField->text()); });
}

void PlayerNameField::setDeviceIdField(TextField& field) {
    deviceIdField = &field;
    field.setVisible(false);
    field.setText(bridges::TAVI::getTAVI().value_or(""));
}

void PlayerNameField::beginEditing() {
    editing = true;
    nameField->setText(playerName);
}

void PlayerNameField::finishEditing() {
    // The flag is cleared even if the field is gone. Without this test a second call would store
    // the whole greeting as the name.
    if (!std::exchange(editing, false) || !nameField)
        return;
    store(nameField->text().empty() ? defaultName : nameField->text());
    nameField->setText(greeting + playerName);
    // The name is tested, not the shown text: "Welcome " plus the word would not equal the word.
    revealDeviceIdFor(playerName);
}

void PlayerNameField::store(std::string name) {
    playerName = std::move(name);
    nameStore().data.set("name", playerName);
    nameStore().flush();
}

void PlayerNameField::revealDeviceIdFor(const std::string& text) {
    const std::string word = Application::current().service("deviceIdRevealWord");
    // Case is ignored, and an empty word keeps the field hidden whatever is typed.
    if (deviceIdField)
        deviceIdField->setVisible(!word.empty() && toLower(text) == toLower(word));
}

} // namespace qfgamewrapper
