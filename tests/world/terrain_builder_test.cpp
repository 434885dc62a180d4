/*
 * Draws small node fields from letters, runs TerrainBuilder on them and checks the matched pieces,
 * texture layers, meshes, colliders and materials it yields. The fixture keeps the level, the
 * terrain service and the builder together: makeField fills the node grid first, then build turns
 * it into scene objects, which the tests find again through the world. Matching and texture layers
 * are tested without a build, on four loose nodes. The last test builds a whole level and accounts
 * for each of its tiles.
 */
#include "engine/assets/template.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/physics/box_collider.h"
#include "engine/physics/capsule_collider.h"
#include "engine/render/components/mesh_renderer.h"
#include "engine/render/components/static_batcher.h"
#include "engine/render/resources/material.h"
#include "engine/render/resources/mesh.h"
#include "engine/scene/game_object.h"
#include "engine/scene/transform.h"
#include "engine/scene/world.h"
#include "tests/world/level_world_scope.h"
#include "tests/world/test_levels.h"
#include "world/build/level_builder.h"
#include "world/terrain/terrain_builder.h"
#include "world/terrain/terrain_manager.h"
#include "world/terrain/terrain_patterns.h"
#include "world/terrain/terrain_stand_ins.h"

#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <set>

namespace qg
{
namespace
{

using Nodes = TerrainBuilder::Nodes;
// The same letters serve in the rings of the tests and, through kindOf, in the rows of makeField.
constexpr TerrainType G = TerrainType::Ground;
constexpr TerrainType C = TerrainType::Cliff;
constexpr TerrainType D = TerrainType::CliffDeep;
constexpr TerrainType E = TerrainType::Empty;

// A letter other than G, C or D gives an empty node, so a mistyped row makes holes instead of an
// error.
TerrainType kindOf(char c)
{
    switch (c)
    {
    case 'G':
        return G;
    case 'C':
        return C;
    case 'D':
        return D;
    default:
        return E;
    }
}

void expectNear(const Vec2& a, const Vec2& b)
{
    EXPECT_NEAR(a.x, b.x, 1e-5f);
    EXPECT_NEAR(a.y, b.y, 1e-5f);
}

// A level whose node field is drawn from rows of kind letters (first row at
// low z), with heights 0.5 per column and 0.25 per row and the base texture
// on every node.
class TerrainBuilderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        level.baseTexture = base;
        // The nodes of makeField are Natural, so with None here no rail variant is matched until a
        // test sets another rail material.
        level.railMaterial = MapBlockMaterial::None;
    }

    void makeField(const std::vector<std::string>& rows)
    {
        // The first row sets the number of columns, so the rows must have equal length. The node
        // at row 1, column 2 lands at x 6, y 1.25, z 2; the slope in both directions makes a
        // mix-up of rows and columns show in the heights.
        level.nodes = std::make_shared<TerrainNodeGrid>(int(rows.size()), int(rows[0].size()));
        for (int r = 0; r < level.nodes->Rows(); ++r)
            for (int c = 0; c < level.nodes->Columns(); ++c)
                (*level.nodes)(r, c) =
                    TerrainNode(kindOf(rows[size_t(r)][size_t(c)]), base,
                                Vec3(4.0f * c - 2.0f, 0.5f * c + 0.25f * r, 4.0f * r - 2.0f), Vec3(0, 1, 0),
                                MapBlockMaterial::Natural);
        // The terrain service gets the same grid as the level, so heights asked of it belong to
        // the field that is built.
        scope.Terrain().SetNodes(level.nodes);
    }

    // Needs makeField first. The builder stays in the fixture so that a test can still ask it for
    // materials and capsule positions after the build.
    TerrainBuilder& build(TerrainBuilder::Settings settings = {})
    {
        builder = std::make_unique<TerrainBuilder>(level, settings, scope.Terrain(), scope.StandIns());
        builder->Build();
        return *builder;
    }

    // Four loose nodes with the kinds of a ring (low x high z), (high x high
    // z), (high x low z), (low x low z).
    Nodes ringNodes(const std::array<TerrainType, 4>& ring)
    {
        // A ring runs around the tile, while the nodes are stored row by row, hence the crossed
        // indices: {G, C, G, G} makes node 3 the cliff. Only the types are set, and the pointers
        // lead to the fixture's own nodes, so textures and materials from an earlier call in the
        // same test remain.
        loose[2].type = ring[0];
        loose[3].type = ring[1];
        loose[1].type = ring[2];
        loose[0].type = ring[3];
        return {&loose[0], &loose[1], &loose[2], &loose[3]};
    }

    std::vector<GameObject*> childrenOf(const char* name) const
    {
        // A missing parent gives an empty list, the same as a parent without children.
        std::vector<GameObject*> out;
        if (GameObject* parent = world.Find(name))
            for (Transform* t : parent->GetTransform().Children())
                out.push_back(t->GetGameObject());
        return out;
    }

    // Members are built in this order and destroyed in reverse: the scope needs the world, and the
    // builder, made last, goes before the level and the scope it was given.
    World world;
    test::LevelWorldScope scope{world};
    std::shared_ptr<TerrainTexture> base =
        std::make_shared<TerrainTexture>(1, 1.0f, Vec2(0.375f, 0.25f), true, SoundType::Custom);
    test::TestLevel level{"terrain", [](test::TestLevel&) {}};
    std::unique_ptr<TerrainBuilder> builder;
    std::array<TerrainNode, 4> loose;
};

TEST_F(TerrainBuilderTest, EveryPatternMatchesItsPieceAtEachTurn)
{
    makeField({"GG", "GG"});
    TerrainBuilder matcher(level, {}, scope.Terrain(), scope.StandIns());
    for (const TerrainPattern& pattern : TerrainPatterns::All())
    {
        // A diagonal ring looks the same after half a turn, so turns 2 and 3 cannot be told from 0
        // and 1. The matcher is expected to report the lower one, r % 2.
        const bool diagonal = pattern.name.find("Diagonal") != std::string::npos &&
                              pattern.corners[0] == pattern.corners[2] &&
                              pattern.corners[1] == pattern.corners[3];
        for (int r = 0; r < 4; ++r)
        {
            // Turning by r moves corner i to ring place (i + r) % 4, so at r = 1 corner 3 comes
            // round to place 0.
            std::array<TerrainType, 4> ring;
            for (int i = 0; i < 4; ++i)
                ring[size_t((i + r) % 4)] = pattern.corners[size_t(i)];
            const TerrainObject match = matcher.FindTerrainObject(ringNodes(ring));
            EXPECT_EQ(match.patternName, pattern.name) << "turn " << r;
            EXPECT_EQ(match.rotation, diagonal ? r % 2 : r) << pattern.name;
            EXPECT_NE(match.gameObject, nullptr) << pattern.name;
            EXPECT_NE(match.collider, TerrainObjectColliderType::None) << pattern.name;
        }
    }
}

TEST_F(TerrainBuilderTest, MatchingCases)
{
    makeField({"GG", "GG"});
    TerrainBuilder matcher(level, {}, scope.Terrain(), scope.StandIns());
    struct Case
    {
        std::array<TerrainType, 4> ring;
        std::string name;
        int rotation;
        TerrainObjectColliderType collider;
    };
    // Rotation 2 of CliffStraight means its drawn corners G, G, C, C have moved two places, giving
    // C, C, G, G. Rings of one kind, and the ring with an empty corner, match nothing: no name, no
    // collider and no object.
    const Case cases[] = {
        {{C, C, G, G}, "CliffStraight", 2, TerrainObjectColliderType::Straight},
        {{G, C, G, C}, "CliffDiagonal", 0, TerrainObjectColliderType::DoubleEdge},
        {{C, G, C, G}, "CliffDiagonal", 1, TerrainObjectColliderType::DoubleEdge},
        {{D, G, D, D}, "SlopeEdge", 0, TerrainObjectColliderType::Corner},
        {{G, G, G, G}, "", 0, TerrainObjectColliderType::None},
        {{D, D, D, D}, "", 0, TerrainObjectColliderType::None},
        {{C, C, C, C}, "", 0, TerrainObjectColliderType::None},
        {{E, C, C, C}, "", 0, TerrainObjectColliderType::None},
    };
    for (const Case& c : cases)
    {
        const TerrainObject match = matcher.FindTerrainObject(ringNodes(c.ring));
        EXPECT_EQ(match.patternName, c.name);
        EXPECT_EQ(match.rotation, c.rotation) << c.name;
        EXPECT_EQ(match.collider, c.collider) << c.name;
        EXPECT_EQ(match.gameObject == nullptr, c.name.empty()) << c.name;
    }
}

TEST_F(TerrainBuilderTest, RailVariantWhereANodeHasTheRailMaterial)
{
    makeField({"GG", "GG"});
    level.railMaterial = MapBlockMaterial::Manmade;
    TerrainBuilder matcher(level, {}, scope.Terrain(), scope.StandIns());
    Nodes nodes = ringNodes({G, G, D, D});
    EXPECT_EQ(matcher.FindTerrainObject(nodes).patternName, "SlopeStraight");
    // One node with the rail material is enough to choose the variant. The loose node keeps it, so
    // the cliff ring at the end of the test carries it too and still gets the plain cliff.
    nodes[1]->material = MapBlockMaterial::Manmade;
    const TerrainObject rail = matcher.FindTerrainObject(nodes);
    EXPECT_EQ(rail.patternName, "SlopeStraightRail");
    EXPECT_EQ(rail.collider, TerrainObjectColliderType::Straight);
    EXPECT_NE(rail.gameObject, nullptr);
    // Cliffs have no rail variant.
    EXPECT_EQ(matcher.FindTerrainObject(ringNodes({C, C, G, G})).patternName, "CliffStraight");
}

TEST_F(TerrainBuilderTest, TextureLayersOfATile)
{
    makeField({"GG", "GG"});
    TerrainBuilder layers(level, {}, scope.Terrain(), scope.StandIns());
    auto a = std::make_shared<TerrainTexture>(2, 0.5f, Vec2(0, 0), false, SoundType::Custom);
    auto b = std::make_shared<TerrainTexture>(3, 0.5f, Vec2(0.5f, 0), false, SoundType::Custom);
    auto c = std::make_shared<TerrainTexture>(4, 0.5f, Vec2(0, 0.5f), false, SoundType::Custom);
    Nodes nodes = ringNodes({G, G, G, G});
    // The corners are in node order: low x low z, high x low z, low x high z, high x high z.
    auto source = [] { return std::vector<Vec2>{Vec2(0, 0), Vec2(1, 0), Vec2(0, 1), Vec2(1, 1)}; };
    // Coordinates are pulled towards 0.5 by 63/64 for each layer written, so a corner at 0 moves
    // to 0.0078125 after one layer and to about 0.0155 after two.
    const float once = 0.5f - 0.5f * (63.0f / 64.0f), twice = 0.5f - 0.5f * (63.0f / 64.0f) * (63.0f / 64.0f);

    // One texture: the full blend tile in slot 3, zeros elsewhere.
    for (auto* n : nodes)
        n->texture = a;
    // CreateUVLayers changes the coordinates it is given, so each call in this test starts from a
    // fresh set. Without that the pull of earlier calls would add up.
    std::vector<Vec2> src = source();
    // A blend tile is 0.125 wide. The full tile is at (2, 0), which is the 0.25 added to x below.
    TerrainBuilder::UVLayers one = layers.CreateUVLayers(nodes, src);
    EXPECT_EQ(one.count, 1);
    expectNear(one.layers[3][0], Vec2(0.125f * once + 0.25f, 0.125f * once));
    for (int slot = 0; slot < 3; ++slot)
        for (const Vec2& uv : one.layers[size_t(slot)])
            expectNear(uv, Vec2(0.0f));

    // The base texture alone uses blend tile (0, 0).
    for (auto* n : nodes)
        n->texture = base;
    src = source();
    expectNear(layers.CreateUVLayers(nodes, src).layers[3][3], base->tilesetPos + Vec2(0.125f * (1 - once)));

    // A (layer 2) on nodes 0 and 1 over the base texture (layer 1) on nodes 2 and 3.
    nodes[0]->texture = nodes[1]->texture = a;
    src = source();
    TerrainBuilder::UVLayers two = layers.CreateUVLayers(nodes, src);
    // The base texture does not add to the count: a over the base gives 1, whereas a, b and c give
    // 3 further down. The base goes to slot 2 and is written first, with one pull; the higher
    // layer follows in slot 3 with two.
    EXPECT_EQ(two.count, 1);
    expectNear(two.layers[3][0], Vec2(0.125f * twice + 0.25f, 0.125f * twice + 0.375f)); // tile (2, 3)
    expectNear(two.layers[2][0], base->tilesetPos + Vec2(0.125f * once));                // tile (0, 0)
    expectNear(src[0], Vec2(twice));

    // Three textures that are not the base: three layers.
    nodes[0]->texture = a;
    nodes[1]->texture = b;
    nodes[2]->texture = nodes[3]->texture = c;
    src = source();
    TerrainBuilder::UVLayers three = layers.CreateUVLayers(nodes, src);
    EXPECT_EQ(three.count, 3);
    EXPECT_EQ(TerrainBuilder::FindUVTile(c.get(), nodes), Vec2(1, 0));
    EXPECT_EQ(TerrainBuilder::FindUVTile(b.get(), nodes), Vec2(0, 3));
    for (const Vec2& uv : three.layers[0])
        expectNear(uv, Vec2(0.0f));
}

TEST_F(TerrainBuilderTest, FourTexturesGiveABaseTexturedCliffsTextureAway)
{
    makeField({"GG", "GG"});
    TerrainBuilder checker(level, {}, scope.Terrain(), scope.StandIns());
    // With the base on node 3 and a texture of its own on nodes 0 to 2, the tile starts with four.
    Nodes nodes = ringNodes({G, C, G, G}); // node 3 is the cliff
    for (int i = 0; i < 3; ++i)
        nodes[size_t(i)]->texture =
            std::make_shared<TerrainTexture>(2 + i, 0.5f, Vec2(0), false, SoundType::Custom);
    nodes[3]->texture = base;
    Random::Global().Seed(5);
    checker.CheckTextures(nodes);
    // Three are left because one of the other nodes was given the base texture. The checks count
    // and do not name the node, so they hold whichever node was picked.
    EXPECT_EQ(TerrainBuilder::CountUsedTextures(nodes), 3);
    int based = 0;
    for (auto* n : nodes)
        based += n->texture == base ? 1 : 0;
    EXPECT_EQ(based, 2);
    EXPECT_EQ(nodes[3]->texture, base);

    // Without a base-textured cliff node nothing changes.
    for (int i = 0; i < 3; ++i)
        nodes[size_t(i)]->texture =
            std::make_shared<TerrainTexture>(5 + i, 0.5f, Vec2(0), false, SoundType::Custom);
    // Now the base-textured node is ground and the cliff has a texture of its own, so no node is
    // both, which is what the reduction needs.
    nodes[3]->type = G;
    nodes[0]->type = C;
    checker.CheckTextures(nodes);
    EXPECT_EQ(TerrainBuilder::CountUsedTextures(nodes), 4);
}

// A ground room of 3 by 3 nodes inside a cliff rim.
TEST_F(TerrainBuilderTest, RoomInsideACliffRim)
{
    // Five by five nodes make four by four tiles: four of ground inside, and a rim of eight
    // straight pieces and four corners.
    makeField({"CCCCC", "CGGGC", "CGGGC", "CGGGC", "CCCCC"});
    build();

    // One chunk holds the four ground quads; twelve pieces stand on the rim.
    const std::vector<GameObject*> ground = childrenOf("Terrain2Layer");
    std::vector<MeshRenderer*> meshes, pieces;
    for (GameObject* o : ground)
        (o->Name() == "TerrainMesh" ? meshes : pieces).push_back(o->GetComponent<MeshRenderer>());
    ASSERT_EQ(meshes.size(), 1u);
    EXPECT_EQ(pieces.size(), 12u);
    EXPECT_TRUE(childrenOf("Terrain4Layer").empty());
    const Mesh& quads = *meshes[0]->GetMesh();
    // Four quads with four vertices of their own and two triangles each: 4 * 4 vertices and 4 * 6
    // indices.
    EXPECT_EQ(quads.VertexCount(), 16u);
    EXPECT_EQ(quads.IndexCount(), 24u);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_EQ(quads.Uv(channel).size(), 16u);
    EXPECT_TRUE(quads.Uv(3).empty());
    const Vec3 first = quads.Vertices()[0];
    EXPECT_NEAR(quads.Colors()[0].r, first.x / 256.0f, 1e-6f);
    EXPECT_NEAR(quads.Colors()[0].g, first.z / 256.0f, 1e-6f);
    EXPECT_FALSE(meshes[0]->CastShadows());
    EXPECT_TRUE(meshes[0]->ReceiveShadows());

    // The tile grid reached the terrain service with the matches.
    const TerrainTileGrid& tiles = scope.Terrain().Tiles();
    ASSERT_EQ(tiles.Rows(), 4);
    EXPECT_EQ(tiles(0, 0).PatternName(), "CliffCorner");
    EXPECT_EQ(tiles(0, 1).PatternName(), "CliffStraight");
    // The rim tile at low z has ground on its high z side, which is the pattern as drawn. Its
    // counterpart at high z has the cliff there and needs half a turn.
    EXPECT_EQ(tiles(0, 1).Rot(), 0);
    EXPECT_EQ(tiles(3, 1).Rot(), 2);
    EXPECT_TRUE(tiles(1, 1).IsGround());
    EXPECT_FALSE(tiles(0, 1).IsGround());

    // Straight pieces carry one box, corner pieces two on children.
    int boxes = 0;
    for (BoxCollider* box : world.FindObjectsOfType<BoxCollider>())
    {
        ++boxes;
        EXPECT_EQ(box->Size().z, 8.0f);
    }
    EXPECT_EQ(boxes, 8 + 4 * 2);
    EXPECT_TRUE(world.FindObjectsOfType<CapsuleCollider>().empty());

    // Every terrain renderer is static and merged by the batcher.
    StaticBatcher batcher;
    // Covers is asked after Update, since the update is what merges the static renderers of the
    // world.
    batcher.Update(world);
    for (MeshRenderer* r : world.FindObjectsOfType<MeshRenderer>())
    {
        EXPECT_TRUE(r->IsStatic());
        EXPECT_TRUE(batcher.Covers(r));
    }
}

// Piece vertices follow the ground: what was at model height 0 lies on the
// terrain, cliff tops 5 above it.
TEST_F(TerrainBuilderTest, PieceVerticesFollowTheTerrainHeight)
{
    makeField({"CCCC", "CGGC", "CGGC", "CCCC"});
    build();
    std::map<std::string, const GameObject*> models;
    // A placed piece keeps the name of the model it was made from, so the name leads back to the
    // unchanged model mesh.
    for (Transform* t : TerrainStandIns::PieceSet(scope.StandIns())->Root().GetTransform().Children())
        models[t->GetGameObject()->Name()] = t->GetGameObject();
    const TerrainManager& terrain = scope.Terrain();
    int checked = 0;
    for (GameObject* piece : childrenOf("Terrain2Layer"))
    {
        if (piece->Name() == "TerrainMesh")
            continue;
        const Mesh& placed = *piece->GetComponent<MeshRenderer>()->GetMesh();
        const Vec3 at = piece->GetTransform().Position();
        // Tile x spans 4x - 2 to 4x + 2, so a piece standing in the middle at 4 divides to column
        // 1. Rows come from z, columns from x.
        const TerrainTile& tile = terrain.Tiles()(int(at.z / 4.0f), int(at.x / 4.0f));
        const Mesh& model = *models.at(piece->Name())->GetComponent<MeshRenderer>()->GetMesh();
        ASSERT_EQ(placed.VertexCount(), model.VertexCount());
        for (size_t i = 0; i < placed.VertexCount(); ++i)
        {
            const Vec3 world = piece->GetTransform().TransformPoint(placed.Vertices()[i]);
            // Models have their height in z. Whatever stood at 0 must lie on the terrain, and the
            // rest must keep its model height above the ground at that very point, not above the
            // middle of the tile.
            EXPECT_NEAR(world.y, terrain.HeightAt(world) + model.Vertices()[i].z, 1e-3f) << piece->Name();
            // The texture projection turns model points the way the placement does.
            const Vec3& m = model.Vertices()[i];
            // Model y points to negative world z, hence the sign. Yaw takes the tile's rotation in
            // quarter turns.
            const Vec3 turned = TerrainBuilder::Yaw(Vec3(m.x, 0.0f, -m.y), tile.Rot());
            EXPECT_NEAR(world.x, piece->GetTransform().Position().x + turned.x, 1e-3f);
            EXPECT_NEAR(world.z, piece->GetTransform().Position().z + turned.z, 1e-3f);
            EXPECT_NEAR(placed.Colors()[i].r, world.x / 256.0f, 1e-5f);
            EXPECT_GT(piece->GetTransform().TransformDirection(placed.Normals()[i]).y, 0.0f) << piece->Name();
            ++checked;
        }
        EXPECT_EQ(placed.Uv(1).size(), placed.VertexCount());
        EXPECT_TRUE(placed.Uv(3).empty());
        for (const Vec2& own : placed.Uv(1))
            EXPECT_GE(own.x, 0.5f);
    }
    EXPECT_GT(checked, 0);
}

// The simpler shape a placed piece draws at the lowest quality is made of
// triangles over its own vertices, shared with its model and kept through
// the placement: faces up, within the piece, over vertices that span its
// bounds. It leaves out the grid lines where the cliff does not bend.
TEST_F(TerrainBuilderTest, APlacedPiecesSimplerShapeIsDrawnWithItsOwnVertices)
{
    makeField({"CCCC", "CGGC", "CGGC", "CCCC"});
    build();
    std::map<std::string, const Mesh*> models;
    for (Transform* t : TerrainStandIns::PieceSet(scope.StandIns())->Root().GetTransform().Children())
        models[t->GetGameObject()->Name()] =
            t->GetGameObject()->GetComponent<MeshRenderer>()->GetMesh().get();
    int checked = 0;
    for (GameObject* piece : childrenOf("Terrain2Layer"))
    {
        if (piece->Name() == "TerrainMesh")
            continue;
        SCOPED_TRACE(piece->Name());
        const Mesh& placed = *piece->GetComponent<MeshRenderer>()->GetMesh();
        ASSERT_NE(placed.SimplerTriangles(), nullptr);
        // This compares pointers: the placed mesh has to share the model's triangle list, not hold
        // an equal copy. That works because placement keeps the number and order of the vertices.
        EXPECT_EQ(placed.SimplerTriangles(), models.at(piece->Name())->SimplerTriangles());
        const std::vector<uint32_t>& t = *placed.SimplerTriangles();
        EXPECT_LT(t.size(), placed.IndexCount());
        ASSERT_EQ(t.size() % 3, 0u);
        const auto& v = placed.Vertices();
        // Starting from a vertex in use, and not from the origin, keeps a point that no triangle
        // touches from widening the bounds.
        Bounds used{v[t[0]], v[t[0]]};
        for (size_t i = 0; i < t.size(); i += 3)
        {
            ASSERT_LT(std::max({t[i], t[i + 1], t[i + 2]}), placed.VertexCount());
            for (size_t k = 0; k < 3; ++k)
                used.Encapsulate(v[t[i + k]]);
            // The cross product of two edges gives the side the triangle faces, so a reversed
            // winding order would point down and fail.
            const Vec3 face = glm::cross(v[t[i + 1]] - v[t[i]], v[t[i + 2]] - v[t[i]]);
            EXPECT_GT(piece->GetTransform().TransformDirection(face).y, 0.0f) << "triangle " << i / 3;
        }
        EXPECT_EQ(used.min, placed.GetBounds().min);
        EXPECT_EQ(used.max, placed.GetBounds().max);
        ++checked;
    }
    EXPECT_GT(checked, 0);

    // A straight cliff bends along one axis only, a corner along both.
    std::set<size_t> counts;
    for (const auto& [name, model] : models)
    {
        // The full shape is 8 by 8 cells of two triangles, 128.
        EXPECT_EQ(model->IndexCount() / 3, 128u) << name;
        ASSERT_NE(model->SimplerTriangles(), nullptr) << name;
        counts.insert(model->SimplerTriangles()->size() / 3);
    }
    // 12 is 6 cells in a single row, 72 is 6 by 6 cells, at two triangles each. As a set this
    // demands that both counts occur and that no model has another.
    EXPECT_EQ(counts, (std::set<size_t>{12, 72}));
}

TEST_F(TerrainBuilderTest, EdgePiecesSharingACornerGetOneCapsule)
{
    // The single cliff node is a corner of all four tiles, so each becomes an edge piece around
    // the same point. One capsule has to serve them all, not four stacked at one place.
    makeField({"GGG", "GCG", "GGG"});
    build();
    const TerrainTileGrid& tiles = scope.Terrain().Tiles();
    for (int y = 0; y < 2; ++y)
        for (int x = 0; x < 2; ++x)
            EXPECT_EQ(tiles(y, x).PatternName(), "CliffEdge");
    const auto capsules = world.FindObjectsOfType<CapsuleCollider>();
    ASSERT_EQ(capsules.size(), 1u);
    EXPECT_EQ(capsules[0]->Radius(), 2.6f);
    ASSERT_EQ(builder->CapsuleColliders().size(), 1u);
    EXPECT_NEAR(builder->CapsuleColliders()[0].x, 2.0f, 1e-4f); // the cliff node
    // The stored position is a Vec2, so its y holds world z.
    EXPECT_NEAR(builder->CapsuleColliders()[0].y, 2.0f, 1e-4f);
    // The capsule stands upright over that node.
    const Vec3 centre = capsules[0]->GetGameObject()->GetTransform().TransformPoint(capsules[0]->Center());
    EXPECT_NEAR(centre.x, 2.0f, 1e-3f);
    EXPECT_NEAR(centre.z, 2.0f, 1e-3f);
}

TEST_F(TerrainBuilderTest, EmptyCornerGivesARaisedQuadWithoutCollider)
{
    // An empty corner rules out a pattern, so the tile falls back to a quad. It is raised by 5,
    // the height of the cliff tops, so that it meets them.
    makeField({"EC", "CC"});
    level.texturedEmpty = false;
    build();
    EXPECT_EQ(scope.Terrain().Tiles()(0, 0).PatternName(), "");
    EXPECT_TRUE(world.FindObjectsOfType<BoxCollider>().empty());
    const std::vector<GameObject*> meshes = childrenOf("Terrain2Layer");
    ASSERT_EQ(meshes.size(), 1u);
    const Mesh& quad = *meshes[0]->GetComponent<MeshRenderer>()->GetMesh();
    ASSERT_EQ(quad.VertexCount(), 4u);
    for (size_t i = 0; i < 4; ++i)
    {
        // Vertices follow node order: i / 2 is the row and i % 2 the column, so vertex 3 belongs
        // to node (1, 1).
        EXPECT_NEAR(quad.Vertices()[i].y, (*level.nodes)(int(i) / 2, int(i) % 2).position.y + 5.0f, 1e-5f);
        EXPECT_EQ(quad.Uv(1)[i], Vec2(0.51f, 1.0f));
    }
}

TEST_F(TerrainBuilderTest, HiddenTerrainKeepsTilesAndColliders)
{
    makeField({"CCCC", "CGGC", "CGGC", "CCCC"});
    LogCapture log;
    TerrainBuilder::Settings hidden;
    hidden.hideTerrain = true;
    build(hidden);
    EXPECT_TRUE(log.Contains("HACKED FOR TOWER OF TERROR"));
    int pieces = 0;
    // Hiding leaves out the ground mesh altogether, while the pieces are still made with their
    // renderers switched off, because the colliders and the tile grid are still needed.
    for (GameObject* o : childrenOf("Terrain2Layer"))
    {
        EXPECT_NE(o->Name(), "TerrainMesh");
        EXPECT_FALSE(o->GetComponent<MeshRenderer>()->Enabled());
        ++pieces;
    }
    EXPECT_EQ(pieces, 8);
    EXPECT_FALSE(world.FindObjectsOfType<BoxCollider>().empty());
    EXPECT_EQ(scope.Terrain().Tiles().Rows(), 3);
}

TEST_F(TerrainBuilderTest, MaterialsByQuality)
{
    makeField({"GG", "GG"});
    TerrainBuilder::Settings low;
    low.quality = Options::Quality::Low;
    // The constructor already makes the materials, so nothing is built here. The default settings
    // of the second builder give the shaders with baked occlusion and the texture they read.
    TerrainBuilder lowBuilder(level, low, scope.Terrain(), scope.StandIns());
    EXPECT_EQ(lowBuilder.Material3Layer()->GetShader().name, "Terrain/GroundShader3Pass");
    EXPECT_EQ(lowBuilder.Material2Layer()->GetTexture("_AOBake"), nullptr);
    TerrainBuilder highBuilder(level, {}, scope.Terrain(), scope.StandIns());
    EXPECT_EQ(highBuilder.Material2Layer()->GetShader().name, "Terrain/GroundShaderAO");
    EXPECT_EQ(highBuilder.Material3Layer()->GetShader().name, "Terrain/GroundShaderAO3Pass");
    EXPECT_NE(highBuilder.Material2Layer()->GetTexture("_AOBake"), nullptr);
    EXPECT_NE(highBuilder.Material2Layer(), highBuilder.Material3Layer());
}

TEST_F(TerrainBuilderTest, ThreeTextureGroundGoesToTheThreeLayerMesh)
{
    makeField({"GGG", "GGG"});
    for (int c = 0; c < 3; ++c)
        (*level.nodes)(0, c).texture =
            std::make_shared<TerrainTexture>(2 + c, 0.5f, Vec2(0), false, SoundType::Custom);
    (*level.nodes)(1, 0).texture =
        std::make_shared<TerrainTexture>(5, 0.5f, Vec2(0), false, SoundType::Custom);
    // No node is a cliff, so the reduction to three textures leaves tile 0 as it is.
    build();
    // Tile 0 has three textures and the base; tile 1 two and the base.
    ASSERT_EQ(childrenOf("Terrain4Layer").size(), 1u);
    EXPECT_EQ(childrenOf("Terrain2Layer").size(), 1u);
    EXPECT_EQ(childrenOf("Terrain4Layer")[0]->GetComponent<MeshRenderer>()->SharedMaterial(),
              builder->Material3Layer());
}

// A whole level build: every tile becomes one quad or one piece.
TEST(TerrainBuild, EveryTileOfABuiltLevelIsCovered)
{
    LogCapture log;
    World world;
    test::LevelWorldScope scope(world);
    auto level = test::MakeChasmLevel();
    LevelBuilder builder(scope.level);
    // A fixed seed, so the same level is built on each run.
    test::AttachLevel(builder, *level, 12);
    ASSERT_TRUE(builder.RunToEnd());
    EXPECT_TRUE(log.Contains("Ground meshes instantiated"));

    const TerrainTileGrid& tiles = scope.Terrain().Tiles();
    ASSERT_EQ(tiles.Rows(), level->nodes->Rows() - 1);
    ASSERT_EQ(tiles.Columns(), level->nodes->Columns() - 1);
    size_t quads = 0, pieces = 0;
    for (const char* layer : {"Terrain2Layer", "Terrain4Layer"})
        for (Transform* t : world.Find(layer)->GetTransform().Children())
        {
            const MeshRenderer* renderer = t->GetGameObject()->GetComponent<MeshRenderer>();
            ASSERT_NE(renderer, nullptr);
            if (t->GetGameObject()->Name() == "TerrainMesh")
            {
                // 36 vertices are nine quads of four, so one ground mesh covers at most nine
                // tiles.
                EXPECT_LE(renderer->GetMesh()->VertexCount(), 36u);
                quads += renderer->GetMesh()->VertexCount() / 4;
            }
            else
                ++pieces;
        }
    size_t matched = 0;
    for (int y = 0; y < tiles.Rows(); ++y)
        for (int x = 0; x < tiles.Columns(); ++x)
        {
            const TerrainTile& tile = tiles(y, x);
            // A piece is expected where a pattern was found and the tile is neither ground nor
            // deep. The other tiles must be quads, which the sum at the end checks: a tile drawn
            // twice or left out would upset it.
            matched += !tile.PatternName().empty() && !tile.IsGround() && !tile.IsDeep() ? 1 : 0;
        }
    EXPECT_GT(pieces, 0u);
    EXPECT_EQ(pieces, matched);
    EXPECT_EQ(quads + pieces, size_t(tiles.Rows()) * size_t(tiles.Columns()));
}

} // namespace
} // namespace qg
