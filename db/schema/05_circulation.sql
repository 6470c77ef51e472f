-- Document circulation shared with the suite: document types, circulation stages, roles of
-- users, documents in circulation and their state at each stage.

CREATE TABLE LTypDok (
  Id     INTEGER NOT NULL,
  Skrot  VARCHAR(32),
  Nazwa  VARCHAR(250),
  CONSTRAINT PK_LTypDok PRIMARY KEY (Id)
);
CREATE INDEX IX_LTypDok_Skrot ON LTypDok (Skrot);

-- Stages of a document type's circulation; StanObiekt 1 = the stage that starts it.
CREATE TABLE LObiegDok (
  Id          INTEGER NOT NULL,
  Id_1        INTEGER,
  IdTypDok    INTEGER NOT NULL,
  IdRoli      INTEGER,
  StanObiekt  INTEGER DEFAULT 0,
  CONSTRAINT PK_LObiegDok PRIMARY KEY (Id)
);
CREATE INDEX IX_LObiegDok_Typ ON LObiegDok (IdTypDok);

-- Users (APRAWADOSTEPU.Id) in roles.
CREATE TABLE LRoleOsoby (
  IdRoli   INTEGER NOT NULL,
  IdOsoby  INTEGER NOT NULL,
  CONSTRAINT PK_LRoleOsoby PRIMARY KEY (IdRoli, IdOsoby)
);

-- Documents in circulation (inserted positionally: Id 0, file, status, type, record).
CREATE SEQUENCE GenLSesDokum;
CREATE TABLE LSesDokum (
  Id         INTEGER NOT NULL,
  NazwaPlik  VARCHAR(255),
  Status     SMALLINT DEFAULT 1,
  IdTypDok   INTEGER,
  IdTabeli   INTEGER,
  CONSTRAINT PK_LSesDokum PRIMARY KEY (Id)
);
CREATE INDEX IX_LSesDokum_Typ ON LSesDokum (IdTypDok, IdTabeli);

-- State of a document at a stage; Stan 0 waiting, 2 updated (inserted positionally:
-- Id 0, document, stage, role, sender, state, remark text, reply number).
CREATE SEQUENCE GenLStanObieg;
CREATE TABLE LStanObieg (
  Id          INTEGER NOT NULL,
  IdSesDokum  INTEGER NOT NULL,
  IdObieg     INTEGER,
  IdRoli      INTEGER,
  Nadawca     VARCHAR(120),
  Stan        SMALLINT DEFAULT 0,
  Uwagi       VARCHAR(250),
  IdOdp       INTEGER DEFAULT 0,
  CONSTRAINT PK_LStanObieg PRIMARY KEY (Id)
);
CREATE INDEX IX_LStanObieg_Dok ON LStanObieg (IdSesDokum);

SET TERM ^ ;

CREATE TRIGGER LSesDokum_BI FOR LSesDokum ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenLSesDokum;
END^

CREATE TRIGGER LStanObieg_BI FOR LStanObieg ACTIVE BEFORE INSERT POSITION 0 AS
BEGIN
  IF (NEW.Id IS NULL OR NEW.Id = 0) THEN NEW.Id = NEXT VALUE FOR GenLStanObieg;
END^

SET TERM ; ^
