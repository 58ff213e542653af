# The town's writer needs nothing beyond the art writer's libraries.
