-- Biological agents (factors 3000-3998).

-- The agents' parameters, maintained outside this program and only read by it: the hazard group
-- (1..4), 1 when the group may be lowered by one for a worker who does no manual work, an
-- additional marking, the agent's kind (1 bacteria, 2 viruses, 3 parasites, 4 fungi, 5 other),
-- valid from DataWpr (inclusive) to DataObow (exclusive).
CREATE TABLE DParBiol (
  IDCzBiol      INTEGER NOT NULL,
  GrZagr        SMALLINT,
  UszczGrZagr   SMALLINT,
  OznDod        VARCHAR(20),
  TypCzynnika   INTEGER,
  DataWpr       DATE NOT NULL,
  DataObow      DATE NOT NULL,
  CONSTRAINT PK_DParBiol PRIMARY KEY (IDCzBiol, DataWpr)
);

-- One measurement of an agent in a session, keyed by the measurement's PCzynSes ID: the hazard
-- group applied (after any lowering), 1 when it was lowered, and the forbidden work of juveniles
-- and pregnant women (0 not asked, 1 no, 2 yes).
CREATE TABLE PCzBiol (
  Id            INTEGER NOT NULL,
  IDSesjaPom    INTEGER NOT NULL,
  IDCzynn       INTEGER NOT NULL,
  GrZagr        INTEGER,
  OgrZagr       INTEGER,
  PrWzbrKcMl    INTEGER,
  CONSTRAINT PK_PCzBiol PRIMARY KEY (Id),
  CONSTRAINT UQ_PCzBiol UNIQUE (IDSesjaPom, IDCzynn)
);

-- A measurement row belongs to the session's measurement (PCzynSes) whose ID it carries.
ALTER TABLE PCZBIOL ADD CONSTRAINT FK_PCZBIOL_Pom FOREIGN KEY (ID) REFERENCES PCzynSes (ID);
