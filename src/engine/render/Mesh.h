#pragma once

#include <string>
#include <vector>

#include "engine/math/Vector3.h"

namespace engine {

// A mesh as data: vertices, their normals and the triangle list (three
// vertex indices per triangle). Readers get copies; setters write back.
class Mesh {
public:
    const std::string& name() const { return name_; }
    void SetName(std::string name) { name_ = std::move(name); }
    std::vector<Vector3> vertices() const { return vertices_; }
    void SetVertices(std::vector<Vector3> v) { vertices_ = std::move(v); }
    std::vector<Vector3> normals() const { return normals_; }
    void SetNormals(std::vector<Vector3> n) { normals_ = std::move(n); }
    std::vector<int> triangles() const { return triangles_; }
    void SetTriangles(std::vector<int> t) { triangles_ = std::move(t); }

    // The pose a skinned renderer last baked into this mesh: the clip
    // sampled and its time, and how many bakes the mesh has had.
    const std::string& bakedClip() const { return bakedClip_; }
    float bakedTime() const { return bakedTime_; }
    int bakeCount() const { return bakeCount_; }
    void RecordBake(std::string clip, float time) {
        bakedClip_ = std::move(clip);
        bakedTime_ = time;
        ++bakeCount_;
    }

private:
    std::string name_;
    std::vector<Vector3> vertices_;
    std::vector<Vector3> normals_;
    std::vector<int> triangles_;
    std::string bakedClip_;
    float bakedTime_ = 0;
    int bakeCount_ = 0;
};

}  // namespace engine
