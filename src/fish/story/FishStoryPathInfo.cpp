/*
 * Reads and writes one path of a story together with everything below it. Load works down the
 * tree, giving each queue, tween and child path its own Try, so a fault stays with the part that
 * has it.
 */
#include "fish/story/FishStoryPathInfo.h"

#include "fish/story/StoryXml.h"

namespace client {

// Expects a fresh record, because queues and children are appended to what is there.
void FishStoryPathInfo::Load(pugi::xml_node node, const StoryLoadContext& parent) {
    pathID = StoryXml::Text(node, "path", "id");
    initSpeed = StoryXml::Float(node, "path", "speed", 1);
    const StoryLoadContext context = parent.Within(pathID);
    if (pugi::xml_node tween = node.child("tweenevent")) {
        FishStoryPathTweenInfo t;
        if (context.Try([&] { t.Load(tween, context); })) tweenInfo = std::move(t);
    }
    for (pugi::xml_node q : node.children("queue")) {
        // Created before the first queue is read, so a path whose queues all fail ends with an
        // empty list instead of none; HasQueues is false either way.
        if (!queueInfoList) queueInfoList.emplace();
        FishStoryQueueInfo queue;
        if (context.Try([&] { queue.Load(q, context); })) queueInfoList->push_back(std::move(queue));
    }
    for (pugi::xml_node p : node.children("path")) {
        FishStoryPathInfo child;
        if (context.Try([&] { child.Load(p, context); })) childPathList.push_back(std::move(child));
    }
}

void FishStoryPathInfo::SaveToXml(pugi::xml_node element, engine::XmlDocument& doc) const {
    StoryXml::SetAttr(doc, element, "id", pathID);
    StoryXml::SetAttr(doc, element, "speed", initSpeed);
    if (tweenInfo) tweenInfo->SaveToXml(StoryXml::AddChild(element, "tweenevent"), doc);
    if (queueInfoList)
        for (const FishStoryQueueInfo& q : *queueInfoList)
            q.SaveToXml(StoryXml::AddChild(element, "queue"), doc);
    for (const FishStoryPathInfo& p : childPathList) p.SaveToXml(StoryXml::AddChild(element, "path"), doc);
}

}  // namespace client
