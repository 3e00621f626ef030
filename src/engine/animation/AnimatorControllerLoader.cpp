// The JSON shape of animator controllers (docs/animation-data.md) and the shared cache.

#include <string>

#include "engine/animation/AnimatorController.h"
#include "engine/animation/DataCache.h"
#include "engine/animation/DataChecks.h"
#include "engine/animation/JsonFields.h"

namespace engine {
namespace {

// Created on first use and shared by Load and ClearCache.
detail::DataCache<AnimatorController>& Cache() {
    static detail::DataCache<AnimatorController> cache;
    return cache;
}

// Ends in a colon and a space so that prefixes can be chained: list clips and index 2 give
// "clips[2]: ".
std::string Indexed(const char* list, std::size_t i) { return std::string(list) + "[" + std::to_string(i) + "]: "; }

std::vector<AnimationEventMark> ReadEvents(const detail::JsonFields& owner) {
    std::vector<AnimationEventMark> events;
    const auto& list = owner.Objects("events");
    for (std::size_t i = 0; i < list.size(); ++i) {
        // The owner's prefix goes in front, so an error in an event reads like "clips[2]:
        // events[0]: key 'time' is missing".
        detail::JsonFields e(list[i], owner.Source(), owner.Where(Indexed("events", i)));
        events.push_back({e.Number("time"), e.String("name")});
    }
    return events;
}

AnimatorParameterType ReadType(const detail::JsonFields& f) {
    const std::string type = f.String("type");
    if (type == "trigger") return AnimatorParameterType::Trigger;
    if (type == "bool") return AnimatorParameterType::Bool;
    if (type == "float") return AnimatorParameterType::Float;
    if (type == "int") return AnimatorParameterType::Int;
    // Fail never returns, so no value is needed for an unknown type.
    detail::Fail(f.Source(), f.Where("key 'type' must be trigger, bool, float or int, not '" + type + "'"));
}

// Defaults to if, which fits only triggers and bools, so a condition on a float or int that leaves
// out mode is refused by the controller's constructor.
AnimatorConditionMode ReadMode(const detail::JsonFields& f) {
    const std::string mode = f.String("mode", "if");
    if (mode == "if") return AnimatorConditionMode::If;
    if (mode == "ifNot") return AnimatorConditionMode::IfNot;
    if (mode == "greater") return AnimatorConditionMode::Greater;
    if (mode == "less") return AnimatorConditionMode::Less;
    if (mode == "equals") return AnimatorConditionMode::Equals;
    if (mode == "notEqual") return AnimatorConditionMode::NotEqual;
    detail::Fail(f.Source(),
                 f.Where("key 'mode' must be if, ifNot, greater, less, equals or notEqual, not '" + mode + "'"));
}

}  // namespace

// Checks only the JSON shape: required keys and value types. Names, ranges and references between
// lists are left to the constructor, which throws the same error type, so callers handle one kind
// of failure for bad data.
std::shared_ptr<const AnimatorController> AnimatorController::Parse(std::string_view json, std::string name) {
    // Must outlive every JsonFields below, since they keep pointers into it.
    const nlohmann::json doc = detail::JsonFields::ParseObject(json, name);
    const detail::JsonFields top(doc, name, "");

    std::vector<AnimationClip> clips;
    const auto& clipList = top.Objects("clips");
    for (std::size_t i = 0; i < clipList.size(); ++i) {
        detail::JsonFields f(clipList[i], name, Indexed("clips", i));
        clips.push_back({f.String("name"), f.Number("length"), f.Bool("loop", false), ReadEvents(f)});
    }

    std::vector<AnimatorParameter> parameters;
    const auto& paramList = top.Objects("parameters");
    for (std::size_t i = 0; i < paramList.size(); ++i) {
        detail::JsonFields f(paramList[i], name, Indexed("parameters", i));
        AnimatorParameter p{f.String("name"), ReadType(f), 0.0f};
        // A bool default of true becomes 1. For a trigger the default key is not read and the
        // value stays 0.
        if (p.type == AnimatorParameterType::Bool) p.defaultValue = f.Bool("default", false) ? 1.0f : 0.0f;
        else if (p.type != AnimatorParameterType::Trigger) p.defaultValue = f.Number("default", 0.0f);
        parameters.push_back(std::move(p));
    }

    std::vector<AnimatorStateSpec> states;
    const auto& stateList = top.Objects("states");
    for (std::size_t i = 0; i < stateList.size(); ++i) {
        detail::JsonFields f(stateList[i], name, Indexed("states", i));
        states.push_back({f.String("name"), f.String("clip", ""), f.Number("speed", 1.0f)});
    }

    std::vector<AnimatorTransitionSpec> transitions;
    const auto& transitionList = top.Objects("transitions");
    for (std::size_t i = 0; i < transitionList.size(); ++i) {
        detail::JsonFields f(transitionList[i], name, Indexed("transitions", i));
        AnimatorTransitionSpec t;
        t.from = f.String("from");
        t.to = f.String("to");
        // Left unset when the key is absent, because 0 is a valid exit time and the constructor
        // must tell the two apart: from a named state, a transition with no conditions passes with
        // 0 but fails with none.
        if (f.Has("exitTime")) t.exitTime = f.Number("exitTime");
        t.canTransitionToSelf = f.Bool("canTransitionToSelf", true);
        const auto& conditions = f.Objects("conditions");
        for (std::size_t k = 0; k < conditions.size(); ++k) {
            detail::JsonFields c(conditions[k], name, f.Where(Indexed("conditions", k)));
            t.conditions.push_back({c.String("parameter"), ReadMode(c), c.Number("threshold", 0.0f)});
        }
        transitions.push_back(std::move(t));
    }

    // An empty defaultState makes the first state the default.
    return std::make_shared<const AnimatorController>(name, std::move(clips), std::move(parameters),
                                                      std::move(states), std::move(transitions),
                                                      top.String("defaultState", ""));
}

// The cache turns backslashes into slashes in its key, so Animators\Window and Animators/Window
// share one controller. An AnimationDataError from Parse is caught and logged there, and the
// result is null.
std::shared_ptr<const AnimatorController> AnimatorController::Load(std::string_view gamePath) {
    return Cache().Get(gamePath, "animator controller",
                       [](const std::string& text, std::string name) { return Parse(text, std::move(name)); });
}

// Drops only the cache's own references: controllers still held elsewhere stay alive, and the next
// Load of a path parses a new one.
void AnimatorController::ClearCache() { Cache().Clear(); }

}  // namespace engine
