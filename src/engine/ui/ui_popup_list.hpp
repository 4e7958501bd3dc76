#pragma once

#include "engine/ui/ui_atlas.hpp"
#include "engine/ui/ui_label.hpp"

namespace engine {

/// A button that opens a list of texts below itself, to pick one. A touch outside the list closes it.
class UIPopupList : public Component {
public:
    using PlaySoundDelegate = Delegate<void(int)>;

    static void Describe(Class<UIPopupList>& c);

    /// The callback gets the id of each click sound on the list's object when an item is picked.
    static void SetPlaySoundMethod(PlaySoundDelegate method);

    std::vector<std::string> items;
    Link<UILabel> textLabel;  ///< shows the selection, and gives the items their font and size
    Link<UIAtlas> atlas;
    std::string backgroundSprite;
    Link<Object> eventReceiver;
    std::string functionName;  ///< sent with the selection
    Delegate<void(const std::string&)> onSelectionChange;

    const std::string& selection() const { return m_selection; }
    void set_selection(std::string selection);

    bool isOpen() const { return m_list; }
    void Open();
    void Close();

    /// What a tap on an item does. Any other index only closes the list.
    void Pick(int index);

private:
    void OnDisable() override { Close(); }
    Object& AddTouchArea(int index, Vec3 position, Vec2 size);

    std::string m_selection;
    Link<Object> m_list;
};

}  // namespace engine
