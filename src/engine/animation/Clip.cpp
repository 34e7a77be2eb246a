/*
 * Turns JSON into clips and poses nodes from them. ClipSet::FromJson hands each target to
 * ReadTrack, which splits it into path and property and has ReadKey read its keys. Clip::Sample
 * later finds the keys around a time, blends their values and lets Apply write the result to the
 * node. Numbers travel as a Vec4 whatever the property, while sprites travel beside it in the key.
 */
#include "engine/animation/Clip.h"

#include "engine/canvas/CanvasGroup.h"
#include "engine/canvas/Image.h"
#include "engine/render/MeshRenderer.h"

namespace {

using Property = Clip::Property;

Clip::Key ReadKey(const Json& json, Property property) {
    Clip::Key key{.time = json.at(0).get<float>()};
    const Json& value = json.at(1);
    if (property == Property::sprite) {
        key.sprite = Sprite::FromJson(value);
    } else if (property == Property::color) {
        key.value = ValueFrom<Color>(value).Channels();
    } else if (property == Property::active) {
        key.value.x = value.get<bool>();
    } else {
        Vec3 vector(property == Property::scale ? 1 : 0);
        ReadValue(value, vector);
        key.value = Vec4(vector, 0);
    }
    // The third entry is optional; without it the key keeps InOutSine.
    if (json.size() > 2) ReadValue(json[2], key.ease);
    return key;
}

Clip::Track ReadTrack(const std::string& target, const Json& keys) {
    // The last dot splits the target, so "A/B.alpha" gives path "A/B" and property alpha. With no
    // dot, npos + 1 wraps to 0 and the whole text is the property, with an empty path.
    const size_t dot = target.rfind('.');
    Clip::Track track{dot == std::string::npos ? "" : target.substr(0, dot),
                      ValueFrom<Property>(target.substr(dot + 1))};
    // A bare value stands for a single key at time 0, which holds for the whole clip.
    if (!keys.is_array()) {
        track.keys.push_back(ReadKey(Json::array({0, keys}), track.property));
    } else {
        for (const Json& key : keys) track.keys.push_back(ReadKey(key, track.property));
    }
    // Sample's binary search needs the order and at least one key. Equal times pass, and make the
    // value jump at that moment.
    if (track.keys.empty() || !std::ranges::is_sorted(track.keys, {}, &Clip::Key::time)) {
        throw std::runtime_error(target + " needs keys in order of time");
    }
    return track;
}

void SetColor(Node& node, Color color) {
    if (const Ref<MeshRenderer> mesh = node.Get<MeshRenderer>()) return mesh->Overrides(0).SetColor("_Color", color);
    node.Get<Graphic>()->color = color;
}

// A mesh takes its other channels from its first material. A graphic's own alpha is set only if
// the node has no CanvasGroup; otherwise the group is used, and added where there is none.
void SetAlpha(Node& node, float alpha) {
    const Ref<Graphic> graphic = node.Get<Graphic>();
    if (const Ref<MeshRenderer> mesh = node.Get<MeshRenderer>()) {
        SetColor(node, mesh->materials.at(0)->color.WithAlpha(alpha));
    } else if (graphic && !node.Get<CanvasGroup>()) {
        graphic->color.a = alpha;
    } else {
        node.GetOrAdd<CanvasGroup>()->alpha = alpha;
    }
}

void Apply(Node& node, Property property, const Clip::Key& last, Vec4 value) {
    // The present position and scale are read first so that a track for one axis leaves the others
    // alone.
    const Vec2 at = node.AnchoredPosition();
    const Vec3 scale = node.LocalScale();
    switch (property) {
        case Property::x: return node.SetAnchoredPosition({value.x, at.y});
        case Property::y: return node.SetAnchoredPosition({at.x, value.x});
        case Property::z: return node.SetLocalPosition({Vec2(node.LocalPosition()), value.x});
        // The local position brings in z; the anchored position comes second so that it decides x
        // and y.
        case Property::pos: node.SetLocalPosition(value); return node.SetAnchoredPosition(value);
        case Property::angle: return node.SetLocalEuler(kForward * value.x);
        case Property::rot: return node.SetLocalEuler(value);
        case Property::scale: return node.SetLocalScale(Vec3(value));
        case Property::scaleX: return node.SetLocalScale({value.x, scale.y, scale.z});
        case Property::scaleY: return node.SetLocalScale({scale.x, value.x, scale.z});
        case Property::size: return node.SetSizeDelta(value);
        case Property::alpha: return SetAlpha(node, value.x);
        case Property::color: return SetColor(node, Color::From(value));
        case Property::fill: node.Get<Image>()->fillAmount = value.x; return;
        // Active and sprite come from the last key rather than the blend, so they switch when a
        // key is reached.
        case Property::active: return node.SetActive(last.value.x != 0);
        case Property::sprite: node.Get<Image>()->sprite = last.sprite; return;
    }
}

}  // namespace

void Clip::Sample(Node& root, float time) const {
    for (const Track& track : tracks) {
        const Ref<Node> node = root.Find(track.path);
        if (!node) continue;
        // Finds the first key later than the time. Before the first key its value is used, and
        // past the last key that one holds. Between keys of 0 at time 0 and 10 at time 1, time 0.5
        // with InOutSine gives 5. The divisor can't be 0, since after is later than time and last
        // is not.
        const auto after = std::ranges::upper_bound(track.keys, time, {}, &Key::time);
        const Key& last = after == track.keys.begin() ? *after : after[-1];
        Vec4 value = last.value;
        if (after != track.keys.begin() && after != track.keys.end()) {
            value = glm::mix(value, after->value, Eased(after->ease, (time - last.time) / (after->time - last.time)));
        }
        Apply(*node, track.property, last, value);
    }
}

std::shared_ptr<ClipSet> ClipSet::FromJson(const Json& json) {
    const auto set = std::make_shared<ClipSet>();
    for (const auto& [name, entries] : json.items()) {
        Clip& clip =
            set->clips.emplace_back(Clip{name, ValueOr(entries, "length", 0.0f), ValueOr(entries, "loop", false),
                                         ValueOr<std::string>(entries, "next", "")});
        for (const auto& [target, keys] : entries.items()) {
            if (target == "length" || target == "loop" || target == "next") continue;
            clip.tracks.push_back(ReadTrack(target, keys));
            // The length is never shorter than the last key: 1 with a key at 1.5 becomes 1.5,
            // while 2 holds the final pose for another half second.
            clip.length = std::max(clip.length, clip.tracks.back().keys.back().time);
        }
    }
    return set;
}
