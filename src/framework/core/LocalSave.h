#pragma once

#include "framework/core/Variables.h"

namespace platform {
class Store;
class XmlElement;
} // namespace platform

namespace framework {

/// Moves the saved variables to and from the store that all games of one name share.
class LocalSave {
public:
    /// What happens to the stored `savedLevel` and `savedHints`.
    enum class Place { Replace, Keep };

    explicit LocalSave(Variables& variables);

    /// A variable that the save lacks stays as it is; a scene score that it lacks becomes 0.
    void read();
    void write(Place place);

private:
    /// Gives the summary that the bridge's adapters are told.
    platform::XmlElement writeSceneScores();

    Variables& variables;
    platform::Store& store;
};

} // namespace framework
