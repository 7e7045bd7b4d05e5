/*
 * Describes the whole level text as nested plain structs, each with a JsonFields() table that ties
 * a key to a member. The JSON layer walks these tables from the root down through "gameLevel", and
 * a struct inside a list is handled by its own table. The structs check nothing themselves:
 * numbers fall back to 0, flags to false, and lists and strings to empty. The level's queries
 * decide later what such a value means, whether a default, a skipped entry or an error. Several
 * things have an older and a newer form side by side, and the queries choose between them.
 */
#pragma once

#include <cstdint>
#include <string>
#include <tuple>
#include <vector>

#include "engine/io/JsonRecord.h"

// The record tree of one level text. Every field is named after its key, spelling included (the keys are
// the file format); an absent key leaves its field empty. A point is a list of floats: x, y, and anything
// after them is ignored; fewer than two numbers make it malformed, which the level's queries report.
struct LevelJsonData {
    using Point = std::vector<float>;

    // The amount stays 0 when its key is absent, which looks the same as a 0 written in the text.
    struct Goal {
        std::string objectToCollectID;
        int amountToCollect = 0;
        // Each entry pairs the key text with a pointer to a member. The two are independent for
        // the compiler: renaming a member leaves the files readable, while changing the string
        // makes existing texts lose that value. A member without an entry would keep its default.
        // The other tables in this header work the same way.
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("objectToCollectID", &Goal::objectToCollectID),
                                   engine::JsonField("amountToCollect", &Goal::amountToCollect));
        }
    };

    struct BallsInGame {
        std::string ballId;
        int dropChance = 0;  // shown by the level settings editor only
        int dropChanceRelative = 0;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("ballId", &BallsInGame::ballId),
                                   engine::JsonField("dropChance", &BallsInGame::dropChance),
                                   engine::JsonField("dropChanceRelative", &BallsInGame::dropChanceRelative));
        }
    };

    // Has the fields of BallsInGame except dropChance, which has no entry here and so no place in
    // this record.
    struct FlowerBallsInGame {
        std::string ballId;
        int dropChanceRelative = 0;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                engine::JsonField("ballId", &FlowerBallsInGame::ballId),
                engine::JsonField("dropChanceRelative", &FlowerBallsInGame::dropChanceRelative));
        }
    };

    struct ObjectsInGame {
        std::string objectId;
        int objectsAmount = 0;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("objectId", &ObjectsInGame::objectId),
                                   engine::JsonField("objectsAmount", &ObjectsInGame::objectsAmount));
        }
    };

    // A point written as an object with named coordinates, unlike Point, which is a bare list. It
    // cannot be too short: {"x": 1, "y": 2} simply gives (1, 2, 0). Rope points use this form.
    struct Vector3Points {
        float x = 0.0f;
        float y = 0.0f;
        float z = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("x", &Vector3Points::x),
                                   engine::JsonField("y", &Vector3Points::y),
                                   engine::JsonField("z", &Vector3Points::z));
        }
    };

    // One lock with its anchor and rope. The anchor query turns it into a parameter object and
    // resolves lockColor through the catalogue's goal ids.
    struct LocksInGame {
        std::string lockColor;
        int amount = 0;
        int segmentAmount = 0;
        // This becomes the position of the wheel, and positionAnchor that of the anchor; each
        // needs at least two numbers.
        Point positionBase;
        Point positionAnchor;
        float rotationZAnchor = 0.0f;
        // The rope's shape comes from these points, not from segmentAmount, which the anchor query
        // does not read.
        std::vector<Vector3Points> ropeSegments;
        std::string ropeType;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("lockColor", &LocksInGame::lockColor),
                                   engine::JsonField("amount", &LocksInGame::amount),
                                   engine::JsonField("segmentAmount", &LocksInGame::segmentAmount),
                                   engine::JsonField("positionBase", &LocksInGame::positionBase),
                                   engine::JsonField("positionAnchor", &LocksInGame::positionAnchor),
                                   engine::JsonField("rotationZAnchor", &LocksInGame::rotationZAnchor),
                                   engine::JsonField("ropeSegments", &LocksInGame::ropeSegments),
                                   engine::JsonField("ropeType", &LocksInGame::ropeType));
        }
    };

    // A decoration. It is the lenient kind of entry: a short position or scale, or a name the
    // catalogue does not know, removes it from the decorative lists without an error.
    struct GroundObject {
        std::string objectName;
        Point position;
        // There is no fallback to a scale of 1: an entry without this key has an empty list and is
        // left out.
        Point scale;
        float rotationZ = 0.0f;
        int sortingOrderId = 0;
        bool collider = false;
        // The decorative queries do not hand this out, so setting it does not change their
        // results.
        std::vector<float> color;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("objectName", &GroundObject::objectName),
                                   engine::JsonField("position", &GroundObject::position),
                                   engine::JsonField("scale", &GroundObject::scale),
                                   engine::JsonField("rotationZ", &GroundObject::rotationZ),
                                   engine::JsonField("sortingOrderId", &GroundObject::sortingOrderId),
                                   engine::JsonField("collider", &GroundObject::collider),
                                   engine::JsonField("color", &GroundObject::color));
        }
    };

    // One star step: the score the star needs beyond the previous one.
    struct Key {
        // Has the same 64-bit type as Level::score, so the steps can be added up and compared with
        // it without narrowing.
        std::int64_t score = 0;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("score", &Key::score));
        }
    };

    // One vertex type serves mesh outlines, the legacy outline and the camera route, but with
    // different rules. The mesh queries need both tangents and a mode from 0 to 2. The camera
    // route accepts missing tangents and ignores the mode. A change made for one use has to be
    // checked against the others.
    struct LevelSplineVertex {
        Point position;
        Point tangentLeft;
        Point tangentRight;
        // An absent key reads as 0 and therefore as linear; any number outside 0 to 2 makes the
        // mode query throw.
        int mode = 0;  // 0 linear, 1 continuous, 2 broken
        float _height = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("position", &LevelSplineVertex::position),
                                   engine::JsonField("tangentLeft", &LevelSplineVertex::tangentLeft),
                                   engine::JsonField("tangentRight", &LevelSplineVertex::tangentRight),
                                   engine::JsonField("mode", &LevelSplineVertex::mode),
                                   engine::JsonField("_height", &LevelSplineVertex::_height));
        }
    };

    // A ball placed in advance. Its ballId is normalised before it is resolved to a kind, so it
    // need not be the template name itself.
    struct BallOnScene {
        Point position;
        std::string ballId;
        std::string rigidBodyType;
        // The spelling matches the key in the file format; the same word is used in ObjectOnScene
        // and PetLifebuoy.
        bool physicsInfluemce = false;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("position", &BallOnScene::position),
                                   engine::JsonField("ballId", &BallOnScene::ballId),
                                   engine::JsonField("rigidBodyType", &BallOnScene::rigidBodyType),
                                   engine::JsonField("physicsInfluemce", &BallOnScene::physicsInfluemce));
        }
    };

    // Laid out like BallOnScene except for the id, and the id is resolved without being normalised
    // first.
    struct ObjectOnScene {
        Point position;
        std::string objectId;
        std::string rigidBodyType;
        bool physicsInfluemce = false;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("position", &ObjectOnScene::position),
                                   engine::JsonField("objectId", &ObjectOnScene::objectId),
                                   engine::JsonField("rigidBodyType", &ObjectOnScene::rigidBodyType),
                                   engine::JsonField("physicsInfluemce", &ObjectOnScene::physicsInfluemce));
        }
    };

    // Used for the single checkerOnScene and for the entries of _checkerOnSceneArray, which the
    // checker queries see as one combined list.
    struct CheckerOnScene {
        // The checker queries do not test this flag; they work from the combined list they are
        // given.
        bool active = false;
        Point positionBuoy1;
        Point positionBuoy2;
        // Empty means no rope, and the rope query then answers nullopt.
        std::vector<Vector3Points> ropePoints;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("active", &CheckerOnScene::active),
                                   engine::JsonField("positionBuoy1", &CheckerOnScene::positionBuoy1),
                                   engine::JsonField("positionBuoy2", &CheckerOnScene::positionBuoy2),
                                   engine::JsonField("ropePoints", &CheckerOnScene::ropePoints));
        }
    };

    // Two corners of a rectangle, minimum first. It serves the legacy spawnRect list, with one
    // entry per stage, and the spawnRects of a stage, which can hold several.
    struct SpawnRect {
        Point positionMin;
        Point positionMax;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("positionMin", &SpawnRect::positionMin),
                                   engine::JsonField("positionMax", &SpawnRect::positionMax));
        }
    };

    // The lock ids and the amounts are two separate lists, and nothing in the record ties their
    // lengths together.
    struct PetLifebuoy {
        std::string objectId;
        std::vector<std::string> locksId;
        std::vector<int> amountToCollect;
        Point position;
        std::string rigidBodyType;
        bool physicsInfluemce = false;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("objectId", &PetLifebuoy::objectId),
                                   engine::JsonField("locksId", &PetLifebuoy::locksId),
                                   engine::JsonField("amountToCollect", &PetLifebuoy::amountToCollect),
                                   engine::JsonField("position", &PetLifebuoy::position),
                                   engine::JsonField("rigidBodyType", &PetLifebuoy::rigidBodyType),
                                   engine::JsonField("physicsInfluemce", &PetLifebuoy::physicsInfluemce));
        }
    };

    // Direction and type are kept as text and passed on as they stand, so an unknown word is not
    // noticed when the fans are listed.
    struct Fan {
        Point position;
        std::string direction;
        std::string fanType;
        float speed = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("position", &Fan::position),
                                   engine::JsonField("direction", &Fan::direction),
                                   engine::JsonField("fanType", &Fan::fanType),
                                   engine::JsonField("speed", &Fan::speed));
        }
    };

    struct Spinner {
        std::string objectId;
        Point position;
        std::string color;
        // An absent key gives a scale of 0, not 1.
        float scale = 0.0f;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("objectId", &Spinner::objectId),
                                   engine::JsonField("position", &Spinner::position),
                                   engine::JsonField("color", &Spinner::color),
                                   engine::JsonField("scale", &Spinner::scale));
        }
    };

    // The position is required, while the type is passed on as plain text, empty if its key is
    // absent.
    struct Coral {
        Point position;
        std::string type;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("position", &Coral::position),
                                   engine::JsonField("type", &Coral::type));
        }
    };

    // One ground mesh of the newer form. A single entry in levelMeshes is enough for the mesh
    // queries to stop using levelSplineVrtex altogether; the two are never merged.
    struct LevelMesh {
        std::string sortingLayerName;
        int orderLayer = 0;
        std::string name;
        std::string spriteShapeProfileName;
        std::vector<LevelSplineVertex> vertices;
        float rotationZ = 0.0f;
        // The default is a closed outline, which is also what legacy outlines are reported as.
        bool isOpenEnded = false;
        bool collider = false;
        static constexpr auto JsonFields() {
            return std::make_tuple(
                engine::JsonField("sortingLayerName", &LevelMesh::sortingLayerName),
                engine::JsonField("orderLayer", &LevelMesh::orderLayer),
                engine::JsonField("name", &LevelMesh::name),
                engine::JsonField("spriteShapeProfileName", &LevelMesh::spriteShapeProfileName),
                engine::JsonField("vertices", &LevelMesh::vertices),
                engine::JsonField("rotationZ", &LevelMesh::rotationZ),
                engine::JsonField("isOpenEnded", &LevelMesh::isOpenEnded),
                engine::JsonField("collider", &LevelMesh::collider));
        }
    };

    // A rectangle that leads to another stage when the record is staged.
    struct TriggerData {
        Point triggerMin;
        Point triggerMax;
        // Without this key the trigger leads to stage 0, since 0 is also a valid stage id.
        int nextStageId = 0;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("triggerMin", &TriggerData::triggerMin),
                                   engine::JsonField("triggerMax", &TriggerData::triggerMax),
                                   engine::JsonField("nextStageId", &TriggerData::nextStageId));
        }
    };

    // One stage of the newer form; its index in stageData is the stage id. No centre is stored,
    // because it is worked out from the two corners: (-8, 10) and (8, 30) give (0, 20).
    struct StageData {
        Point stageMin;
        Point stageMax;
        std::vector<TriggerData> triggers;
        std::vector<SpawnRect> spawnRects;
        std::string backgroundName;
        Point bacgroundPosition;
        // Position, scale and gravity of a stage have no fallback: the defaults in the queries are
        // for legacy records, and an empty list counts as malformed.
        Point backgroundScale;
        float backgroundRotation = 0.0f;
        Point gravity;
        static constexpr auto JsonFields() {
            return std::make_tuple(engine::JsonField("stageMin", &StageData::stageMin),
                                   engine::JsonField("stageMax", &StageData::stageMax),
                                   engine::JsonField("triggers", &StageData::triggers),
                                   engine::JsonField("spawnRects", &StageData::spawnRects),
                                   engine::JsonField("backgroundName", &StageData::backgroundName),
                                   engine::JsonField("bacgroundPosition", &StageData::bacgroundPosition),
                                   engine::JsonField("backgroundScale", &StageData::backgroundScale),
                                   engine::JsonField("backgroundRotation", &StageData::backgroundRotation),
                                   engine::JsonField("gravity", &StageData::gravity));
        }
    };

    // The record itself, holding older and newer forms together. Legacy staged records use stages,
    // spawnRect and bgId, the others stageData. Likewise levelSplineVrtex gives way to
    // levelMeshes.
    struct Level {
        int levelId = 0;
        // Counted only for legacy staged records; otherwise the number of stages is the length of
        // stageData.
        int stages = 0;
        int movesToComplete = 0;
        int ballsAmount = 0;
        std::int64_t score = 0;
        // Legacy staged records turn this number into the background name, the same for every
        // stage.
        int bgId = 0;
        std::vector<BallsInGame> ballsInGame;
        std::vector<FlowerBallsInGame> flowerBallsInGame;
        std::vector<ObjectsInGame> objectsInGame;
        std::vector<LocksInGame> locksInGame;
        std::vector<GroundObject> groundObjects;
        std::vector<Goal> goal;
        std::vector<Key> key;
        std::vector<BallOnScene> ballOnScene;
        std::vector<ObjectOnScene> objectsOnScene;
        std::vector<PetLifebuoy> petLifebuysOnScene;
        std::vector<Spinner> spinner;
        CheckerOnScene checkerOnScene;
        std::vector<CheckerOnScene> _checkerOnSceneArray;
        std::vector<Fan> fan;
        std::vector<Coral> coral;
        // Indexed by stage id in legacy staged records, so the order of the entries matters.
        std::vector<SpawnRect> spawnRect;
        std::vector<LevelSplineVertex> levelSplineVrtex;
        std::vector<LevelMesh> levelMeshes;
        std::vector<StageData> stageData;
        // When this is empty, the route is computed from the stage centres instead.
        std::vector<LevelSplineVertex> _cameraStartRout;
        // Not part of the text: never read, never written, so always empty.
        std::vector<std::vector<float>> _interstageAnimCamAnimDuration;
        // Zero means not given, and the camera defaults then supply the duration.
        float _cameraStartMovingDuration = 0.0f;

        // tuple_cat joins the two groups into one flat table of 27 entries, so the grouping has no
        // effect on the text. A new member needs an entry in either group; without one it keeps
        // its default, as _interstageAnimCamAnimDuration does.
        static constexpr auto JsonFields() {
            return std::tuple_cat(
                std::make_tuple(
                    engine::JsonField("levelId", &Level::levelId),
                    engine::JsonField("stages", &Level::stages),
                    engine::JsonField("movesToComplete", &Level::movesToComplete),
                    engine::JsonField("ballsAmount", &Level::ballsAmount),
                    engine::JsonField("score", &Level::score), engine::JsonField("bgId", &Level::bgId),
                    engine::JsonField("ballsInGame", &Level::ballsInGame),
                    engine::JsonField("flowerBallsInGame", &Level::flowerBallsInGame),
                    engine::JsonField("objectsInGame", &Level::objectsInGame),
                    engine::JsonField("locksInGame", &Level::locksInGame),
                    engine::JsonField("groundObjects", &Level::groundObjects),
                    engine::JsonField("goal", &Level::goal), engine::JsonField("key", &Level::key)),
                std::make_tuple(
                    engine::JsonField("ballOnScene", &Level::ballOnScene),
                    engine::JsonField("objectsOnScene", &Level::objectsOnScene),
                    engine::JsonField("petLifebuysOnScene", &Level::petLifebuysOnScene),
                    engine::JsonField("spinner", &Level::spinner),
                    engine::JsonField("checkerOnScene", &Level::checkerOnScene),
                    engine::JsonField("_checkerOnSceneArray", &Level::_checkerOnSceneArray),
                    engine::JsonField("fan", &Level::fan), engine::JsonField("coral", &Level::coral),
                    engine::JsonField("spawnRect", &Level::spawnRect),
                    engine::JsonField("levelSplineVrtex", &Level::levelSplineVrtex),
                    engine::JsonField("levelMeshes", &Level::levelMeshes),
                    engine::JsonField("stageData", &Level::stageData),
                    engine::JsonField("_cameraStartRout", &Level::_cameraStartRout),
                    engine::JsonField("_cameraStartMovingDuration", &Level::_cameraStartMovingDuration)));
        }
    };

    // The text's root object has this one key, and everything else is nested under it. A text
    // without it gives a record made entirely of defaults.
    Level gameLevel;

    static constexpr auto JsonFields() {
        return std::make_tuple(engine::JsonField("gameLevel", &LevelJsonData::gameLevel));
    }
};
