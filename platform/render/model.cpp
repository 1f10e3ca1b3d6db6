/*
 * Turns a binary glTF file into a Model. The importer's constructor parses the bytes and builds
 * the skeleton from the first skin, because skinned meshes and clips both refer to it. Numbers
 * reads and checks raw accessor data, Vectors groups it into elements, and the converters mirror
 * it into the game's space on the way. Any error is thrown as an exception, which Model::Load logs
 * before it returns an empty model.
 */
#include "platform/render/model.h"

#include <tiny_gltf.h>

#include <cstring>
#include <numeric>

namespace Platform {

namespace {

// glTF is right-handed. Mirroring x turns it into the game's space and keeps models facing +z.
Vector3 MirroredVector(const Vector4& vector) { return {-vector.x, vector.y, vector.z}; }
// Under a mirrored x, a turn about x keeps its sense while turns about y and z reverse. glTF
// stores w last, but the constructor takes it first.
Quaternion MirroredRotation(const Vector4& xyzw) {
    return glm::normalize(Quaternion(xyzw.w, xyzw.x, -xyzw.y, -xyzw.z));
}
// The mirror is its own inverse: the right one takes a point back to glTF's space, the matrix acts
// there, and the left one returns the result. A translation of (2, 0, 0) becomes (-2, 0, 0).
Matrix4 MirroredMatrix(const Matrix4& matrix) {
    Matrix4 mirror(1.0f);
    mirror[0][0] = -1.0f;
    return mirror * matrix * mirror;
}

// Parts that the file leaves out keep the fallback's value, so an empty list returns the fallback
// whole.
Vector4 ToVector(const std::vector<double>& numbers, Vector4 fallback) {
    for (std::size_t index = 0; index < std::min<std::size_t>(numbers.size(), 4); ++index) {
        fallback[static_cast<int>(index)] = static_cast<float>(numbers[index]);
    }
    return fallback;
}

template <class Stored>
float ReadNumber(const unsigned char* bytes, bool normalized) {
    Stored value;
    // Copying the bytes avoids reading through a pointer that may not be aligned for the type.
    std::memcpy(&value, bytes, sizeof value);
    // Normalized integers are divided by their type's largest value, so an unsigned byte of 255
    // becomes 1 and 51 becomes 0.2.
    const bool isFraction = normalized && std::is_integral_v<Stored>;
    return static_cast<float>(value) / (isFraction ? static_cast<float>(std::numeric_limits<Stored>::max()) : 1.0f);
}

float ReadNumber(const unsigned char* bytes, const tinygltf::Accessor& accessor) {
    switch (accessor.componentType) {
        case TINYGLTF_COMPONENT_TYPE_BYTE: return ReadNumber<std::int8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_BYTE: return ReadNumber<std::uint8_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_SHORT: return ReadNumber<std::int16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_SHORT: return ReadNumber<std::uint16_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_UNSIGNED_INT: return ReadNumber<std::uint32_t>(bytes, accessor.normalized);
        case TINYGLTF_COMPONENT_TYPE_FLOAT: return ReadNumber<float>(bytes, false);
        default: throw DataError("an accessor has an unknown type");
    }
}

/// One animated property of one joint.
struct Channel {
    int joint;
    std::string property;
    std::vector<float> times;
    std::vector<Vector4> values;

    // Finds the keys on either side of the time. With keys at 0, 1 and 2, time 1.5 gives later =
    // 2, so it blends keys 1 and 2 halfway. Before the first key or from the last one on, both
    // ends are the same key. There must be at least one key, which Numbers ensures by refusing
    // empty accessors.
    void Apply(float time, JointPose& pose) const {
        const auto later = static_cast<std::size_t>(std::ranges::upper_bound(times, time) - times.begin());
        const std::size_t from = later == 0 ? 0 : later - 1;
        const std::size_t to = std::min(later, times.size() - 1);
        const float t = InverseLerp(times[from], times[to], time);
        if (property == "translation") pose.position = MirroredVector(Lerp(values[from], values[to], t));
        // Scale needs no mirroring, since a stretch along x is the same in both directions.
        if (property == "scale") pose.scale = Vector3(Lerp(values[from], values[to], t));
        if (property == "rotation")
            pose.rotation = Slerp(MirroredRotation(values[from]), MirroredRotation(values[to]), t);
    }
};

class Importer {
public:
    explicit Importer(const std::string& bytes) {
        std::string error;
        std::string warning;
        if (!tinygltf::TinyGLTF().LoadBinaryFromMemory(&_file, &error, &warning,
                                                       reinterpret_cast<const unsigned char*>(bytes.data()),
                                                       static_cast<unsigned>(bytes.size()))) {
            throw DataError("not a binary glTF file");
        }
        // JointOf also reads the first skin, so joint numbers refer to the same list everywhere.
        // Without a skin the skeleton stays null: meshes come out rigid and clips are refused.
        if (!_file.skins.empty()) _skeleton = ImportSkeleton(_file.skins.front());
    }

    Model Import() const {
        Model model{.isReadable = true};
        for (const tinygltf::Mesh& mesh : _file.meshes) {
            if (mesh.primitives.size() != 1) throw DataError(mesh.name + ": a mesh must have one primitive");
            model.meshes.emplace_back(mesh.name, ReadingAt(mesh.name, [&] { return ImportMesh(mesh.primitives[0]); }));
        }
        for (const tinygltf::Animation& clip : _file.animations) {
            model.clips.emplace_back(clip.name, ReadingAt(clip.name, [&] { return ImportClip(clip); }));
        }
        return model;
    }

private:
    /// Every number of an accessor, checked against its buffer.
    std::vector<float> Numbers(int index) const {
        // The checked lookups throw for a wrong index, and also for -1, which turns into a huge
        // number.
        const tinygltf::Accessor& accessor = _file.accessors.at(index);
        const tinygltf::BufferView& view = _file.bufferViews.at(accessor.bufferView);
        const std::vector<unsigned char>& buffer = _file.buffers.at(view.buffer).data;
        const int stride = accessor.ByteStride(view);
        const int width = tinygltf::GetNumComponentsInType(accessor.type);
        const int size = tinygltf::GetComponentSizeInBytes(accessor.componentType);
        // Limiting the count and offsets to the buffer's size first keeps huge values from
        // wrapping round in the sum below.
        const bool isPlausible = stride > 0 && width > 0 && size > 0 && accessor.count > 0 &&
                                 std::max({accessor.count, accessor.byteOffset, view.byteOffset}) <= buffer.size();
        const std::size_t start = view.byteOffset + accessor.byteOffset;
        // The last element needs only its own bytes, not a whole stride. Four elements of three
        // floats, 12 bytes apart, end at 3 * 12 + 12 = 48 and just fit a buffer of 48.
        if (!isPlausible || start + (accessor.count - 1) * stride + width * size > buffer.size()) {
            throw DataError("an accessor lies outside its buffer");
        }

        std::vector<float> numbers;
        numbers.reserve(accessor.count * width);
        for (std::size_t element = 0; element < accessor.count; ++element) {
            for (int part = 0; part < width; ++part) {
                numbers.push_back(ReadNumber(&buffer[start + element * stride + part * size], accessor));
                // ToIndex relies on this, because NaN would pass both of its comparisons.
                if (!std::isfinite(numbers.back())) throw DataError("a number is not finite");
            }
        }
        return numbers;
    }

    /// The elements of an accessor, padded with ones and passed through `convert`.
    template <class Convert = std::identity>
    auto Vectors(int index, Convert convert = {}) const {
        const std::vector<float> numbers = Numbers(index);
        // Recovers the number of parts in an element, which Numbers has flattened: 12 numbers in 4
        // elements make 3 each.
        const std::size_t width = numbers.size() / _file.accessors[index].count;
        std::vector<std::remove_cvref_t<decltype(convert(Vector4()))>> vectors;
        vectors.reserve(numbers.size() / width);
        for (std::size_t first = 0; first < numbers.size(); first += width) {
            // Starting from ones gives a colour stored as RGB an alpha of 1.
            Vector4 vector(1.0f);
            std::copy_n(&numbers[first], std::min<std::size_t>(width, 4), &vector.x);
            vectors.push_back(convert(vector));
        }
        return vectors;
    }

    // Indices arrive as floats, like all accessor data, and must lie from 0 up to but not
    // including the limit.
    static int ToIndex(float number, int limit) {
        if (number < 0.0f || number >= static_cast<float>(limit)) throw DataError("an index is out of range");
        return static_cast<int>(number);
    }

    Asset<Mesh> ImportMesh(const tinygltf::Primitive& primitive) const {
        const auto attribute = [&](const char* name) {
            const auto found = primitive.attributes.find(name);
            return found == primitive.attributes.end() ? -1 : found->second;
        };
        if (attribute("POSITION") < 0) throw DataError("a mesh has no positions");

        auto mesh = std::make_shared<Mesh>();
        // The positions go in first because SetTriangles checks its indices against them.
        mesh->SetVertices(Vectors(attribute("POSITION"), MirroredVector));
        if (const int normals = attribute("NORMAL"); normals >= 0) mesh->SetNormals(Vectors(normals, MirroredVector));
        if (const int uvs = attribute("TEXCOORD_0"); uvs >= 0) {
            // glTF counts v from the top of the texture; here it runs from the bottom, so 0.25
            // becomes 0.75.
            mesh->SetUvs(Vectors(uvs, [](const Vector4& uv) { return Vector2(uv.x, 1.0f - uv.y); }));
        }
        if (const int colors = attribute("COLOR_0"); colors >= 0) {
            mesh->SetColors(Vectors(colors, [](const Vector4& c) { return Color32::From({c.r, c.g, c.b, c.a}); }));
        }
        // Joints or weights alone are not enough for a skin; the mesh then stays rigid.
        if (_skeleton && attribute("JOINTS_0") >= 0 && attribute("WEIGHTS_0") >= 0) {
            mesh->SetSkin(_skeleton, ImportWeights(attribute("JOINTS_0"), attribute("WEIGHTS_0")));
        }
        mesh->SetTriangles(ImportTriangles(primitive.indices, static_cast<int>(mesh->Vertices().size())));
        return mesh;
    }

    std::vector<int> ImportTriangles(int accessor, int vertexCount) const {
        std::vector<int> triangles;
        // Without an index list the vertices form triangles in the order in which they are stored.
        if (accessor < 0) {
            triangles.resize(vertexCount);
            std::iota(triangles.begin(), triangles.end(), 0);
        } else {
            for (const float number : Numbers(accessor)) triangles.push_back(ToIndex(number, vertexCount));
        }
        // glTF winds front faces counter-clockwise and Mesh wants them clockwise, so 0, 1, 2
        // becomes 0, 2, 1. Leftover indices at the end are not touched here; SetTriangles refuses
        // such a list.
        for (std::size_t first = 0; first + 2 < triangles.size(); first += 3) {
            std::swap(triangles[first + 1], triangles[first + 2]);
        }
        return triangles;
    }

    std::vector<JointWeights> ImportWeights(int jointAccessor, int weightAccessor) const {
        const std::vector<Vector4> joints = Vectors(jointAccessor);
        const std::vector<Vector4> weights = Vectors(weightAccessor);
        std::vector<JointWeights> result(joints.size());
        for (std::size_t vertex = 0; vertex < result.size(); ++vertex) {
            const Vector4& weight = weights.at(vertex);
            // Dividing by the total makes the weights add up to 1. The small floor prevents a
            // division by zero, and a vertex whose weights are all zero keeps zeros.
            const float total = std::max(weight.x + weight.y + weight.z + weight.w, 1e-6f);
            std::array heaviestFirst{0, 1, 2, 3};
            // Sorts slot numbers and not the weights, so that joints and weights move together.
            // Weights 0.2, 0.6, 0, 0 put slot 1 first and are stored as 0.75, 0.25, 0, 0.
            std::ranges::sort(heaviestFirst, std::greater(), [&](int slot) { return weight[slot]; });
            for (int slot = 0; slot < 4; ++slot) {
                const int source = heaviestFirst[slot];
                result[vertex].joints[slot] = ToIndex(joints[vertex][source], _skeleton->JointCount());
                result[vertex].weights[slot] = weight[source] / total;
            }
        }
        return result;
    }

    // Translates a node's number in the file to its place in the skin's joint list, the numbering
    // that weights, parents and poses use. A node outside the skin gives NoJoint.
    int JointOf(int node) const {
        const std::vector<int>& nodes = _file.skins.front().joints;
        const auto found = std::ranges::find(nodes, node);
        return found == nodes.end() ? Skeleton::NoJoint : static_cast<int>(found - nodes.begin());
    }

    Asset<Skeleton> ImportSkeleton(const tinygltf::Skin& skin) const {
        const int count = static_cast<int>(skin.joints.size());
        if (count > Skeleton::MaxJoints) throw DataError(fmt::format("more than {} joints", Skeleton::MaxJoints));

        auto skeleton = std::make_shared<Skeleton>();
        // A joint that no other joint lists as its child keeps NoJoint and is a root.
        skeleton->parents.assign(count, Skeleton::NoJoint);
        for (int joint = 0; joint < count; ++joint) {
            const tinygltf::Node& node = _file.nodes.at(skin.joints[joint]);
            skeleton->names.push_back(node.name);
            skeleton->restPose.push_back({MirroredVector(ToVector(node.translation, {})),
                                          MirroredRotation(ToVector(node.rotation, {0.0f, 0.0f, 0.0f, 1.0f})),
                                          Vector3(ToVector(node.scale, Vector4(1.0f)))});
            for (const int childNode : node.children) {
                const int child = JointOf(childNode);
                if (child == Skeleton::NoJoint) continue;
                // Keeps each parent's number below those of its children, so a walk in index order
                // meets parents first.
                if (child <= joint) throw DataError(node.name + ": a joint must come before its children");
                skeleton->parents[child] = joint;
            }
        }

        // In glTF, a skin without these matrices means identity for each joint.
        skeleton->inverseBindMatrices.assign(count, Matrix4(1.0f));
        if (skin.inverseBindMatrices >= 0) {
            const std::vector<float> numbers = Numbers(skin.inverseBindMatrices);
            for (int joint = 0; joint < count; ++joint) {
                Matrix4 matrix;
                // Both sides store columns one after another, so number 12 lands in matrix[3][0],
                // the x of the translation.
                for (int cell = 0; cell < 16; ++cell) matrix[cell / 4][cell % 4] = numbers.at(joint * 16 + cell);
                skeleton->inverseBindMatrices[joint] = MirroredMatrix(matrix);
            }
        }
        return skeleton;
    }

    /// Channels have key times of their own; the clip takes a whole pose at each of them, so that sampling it is one
    /// search and one blend.
    Asset<AnimationClip> ImportClip(const tinygltf::Animation& animation) const {
        if (!_skeleton) throw DataError("a clip needs a skin in its file");
        std::vector<Channel> channels;
        std::vector<float> times;
        for (const tinygltf::AnimationChannel& source : animation.channels) {
            const tinygltf::AnimationSampler& sampler = animation.samplers.at(source.sampler);
            Channel channel{JointOf(source.target_node), source.target_path, Numbers(sampler.input),
                            Vectors(sampler.output)};
            // Channels that move nodes outside the skin are dropped, before their keys are
            // checked.
            if (channel.joint == Skeleton::NoJoint) continue;
            // A cubic spline stores three values for each key, so its counts differ and it is
            // refused here.
            if (channel.values.size() != channel.times.size() || !std::ranges::is_sorted(channel.times)) {
                throw DataError("keys must be linear and in order");
            }
            times.insert(times.end(), channel.times.begin(), channel.times.end());
            channels.push_back(std::move(channel));
        }
        std::ranges::sort(times);
        // Unique removes only neighbours that are equal, hence the sort. Channels with keys at 0,
        // 1 and at 0, 0.5, 1 give the clip keys at 0, 0.5 and 1.
        times.erase(std::unique(times.begin(), times.end()), times.end());

        std::vector<JointPose> keys;
        for (const float time : times) {
            // Each key starts from the rest pose, so joints and properties without a channel hold
            // their rest values.
            Pose pose = _skeleton->restPose;
            for (const Channel& channel : channels) channel.Apply(time, pose[channel.joint]);
            // Poses lie one after another: with 20 joints, joint 3 of key 2 is at 2 * 20 + 3 = 43.
            keys.insert(keys.end(), pose.begin(), pose.end());
        }
        return std::make_shared<AnimationClip>(_skeleton, std::move(times), std::move(keys));
    }

    tinygltf::Model _file;
    Asset<const Skeleton> _skeleton;
};

}  // namespace

Asset<Model> Model::Load(std::string_view path) {
    const std::string file = std::string(path) + ".glb";
    // The result of the import is assigned only once it is complete, so a failure at any step
    // leaves this model empty, not half filled. Callers get a model in either case, not null.
    auto model = std::make_shared<Model>();
    try {
        const std::optional<std::string> bytes = Resources::ReadFile(file);
        if (!bytes) throw DataError("there is no such model");
        *model = Importer(*bytes).Import();
    } catch (const std::exception& error) {
        Log::Error("{}: {}", file, error.what());
    }
    return model;
}

}  // namespace Platform
