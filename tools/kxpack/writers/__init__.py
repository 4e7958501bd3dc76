"""Every module here is imported at start-up; each registers its kinds with `@writer`."""
